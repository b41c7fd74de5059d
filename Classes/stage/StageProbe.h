#pragma once

#include <string>

#include "engine/Trace.h"
#include "engine/Types.h"

namespace eng {
class Sprite;
}
class PlatformStageScene;

// What the headless runner sees of and does to a stage: the hero's state in every "dump", the
// "place" command, stages opened with --stage and maps opened with --map. Installed with the
// game's other hooks.
class StageProbe {
public:
    // Sets the hero, stage and map hooks; the dump fields are added once per process.
    static void install();
    // The running scene when it is a stage scene, else null.
    static PlatformStageScene* runningStage();
    // The stage's dump fields: the hero's lower-left corner (x, y), velocity (vx, vy), air
    // state, dead, control, on-foot count, then iq, props, the save point, the view,
    // layer_nodes (the stage layer's children: props, pictures and all), scene_nodes (the
    // scene's own children: layers and overlays), the kind of the pad's function button and
    // the stage layer's own fields.
    static void addDumpFields(eng::TraceFields& fields);
    // The picture file a sprite shows, without its folder, for a stage's dump fields; empty
    // for no sprite or no picture.
    static std::string imageNameOf(const eng::Sprite* sprite);
    // Moves the hero's lower-left corner to leftBottom and stops him; false without a stage
    // or a hero. Call between frames.
    static bool placeHero(const eng::Vec2& leftBottom);
    // Opens the stage through the scene router, as its block in the stage selection does;
    // false when the pair has no stage scene.
    static bool openStage(int world, int stage);
};
