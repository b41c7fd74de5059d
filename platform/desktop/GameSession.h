#pragma once

#include <string>
#include <vector>

#include "desktop/CommandLine.h"

// How every run of the program starts and ends, in a window or headless: the same resources,
// store and language from the options, the same launch, the same shutdown.
class GameSession {
public:
    // Sets the resource search paths, the key-value store folder and the language override,
    // and makes the desktop host (DesktopHost) answer the game's host tasks.
    static void configure(const CommandLine& options);
    // Runs the game's launch set-up (eng::GameHooks), or shows the smoke scene (--smoke, or
    // while the game has none), then opens the stage of --stage, the screen of --screen or the
    // map of --map. False when the first screen cannot be built or that one cannot be
    // opened; launchFailure() then says what, and which pictures were missing where.
    static bool launch(const CommandLine& options);
    // Why the last launch failed, for the player; empty after a launch that worked.
    static const std::string& launchFailure();
    // Ends the running scene, lets the game shut down (eng::GameHooks) and closes sound and
    // fonts. Call once, before the display backend goes.
    static void finish();
    // Whether the game asked to end (the title's back key); the window loop stops then.
    static bool isExitRequested();
    // Whether the game may end itself at all (not in a browser page, which cannot close).
    static void setExitAllowed(bool allowed);

    // Resources beside the executable, then the installed <prefix>/share/gullible/Resources
    // (the executable being in <prefix>/bin).
    static std::vector<std::string> resourceSearchPaths(const std::string& executableFolder);
    // The folder of the running executable, without a trailing slash.
    static std::string executableFolder();
};
