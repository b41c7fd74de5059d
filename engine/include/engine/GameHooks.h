#pragma once

#include <functional>
#include <string>

#include "engine/Types.h"

namespace eng {

// What the game hands its hosts, filled in before a host starts. The window build and the
// headless runner both start the game through launch; openStage and placeHero serve the
// runner's scripted tests. The engine never calls these itself.
struct GameHooks {
    static GameHooks& getInstance();

    // Runs the launch set-up and shows the first scene; without firstScene, a blank one that a
    // stage or map opened at once takes the place of (nothing of the first is built).
    std::function<void(bool firstScene)> launch;
    // Opens stage world-stage through the scene router, in place of the first scene. Returns
    // false when it cannot.
    std::function<bool(int world, int stage)> openStage;
    // Opens a TMX map file (a path, not a resource name) in the template stage, in place of the
    // first scene: for trying a map out and for tests of the stage framework. Returns false
    // when it cannot.
    std::function<bool(const std::string& mapPath)> openMap;
    // Opens a menu screen by name, in place of the first scene. Returns false for a name
    // the game does not know or a screen that cannot be made.
    std::function<bool(const std::string& name)> openScreen;
    // Moves the hero's lower-left corner to a point of the stage and stops it (test set-up).
    // Returns false when no stage is running.
    std::function<bool(const Vec2& leftBottom)> placeHero;
    // The application went to the background (window minimised or focus lost) or came back.
    // Hosts stop and restart the frame loop themselves when these are not set.
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
    // The program is about to end: last chance to shut services down.
    std::function<void()> shutdown;
};

}  // namespace eng
