#pragma once

#include "stage/PlatformStageScene.h"

// The scene of stage 4-3. Its pad has no arrows, only the switch button.
class Stage4_3Scene : public PlatformStageScene {
public:
    // Null when the scene cannot be built.
    ENG_CREATE(Stage4_3Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_1.mp3"; }
    // Stage 4-4.
    void gotoNext() override;

protected:
    Stage4_3Scene() = default;
    // The base scene, then the pad without arrows and with the switch button; a restart runs it
    // again, so every life starts with the button at home.
    bool init() override;
};
