#pragma once

#include "stage/PlatformStageScene.h"

// The scene of stage 3-1. Its pad has no arrows, on every life: the hero only jumps.
class Stage3_1Scene : public PlatformStageScene {
public:
    // Null when the scene cannot be built.
    ENG_CREATE(Stage3_1Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_3.mp3"; }
    // Stage 3-2.
    void gotoNext() override;

protected:
    Stage3_1Scene() = default;
    // The base scene, then the arrows go; a restart runs it again, so they never come back.
    bool init() override;
};
