#pragma once

#include "stage/PlatformStageScene.h"

// The scene of stage 4-6, the last stage: its win leads to the ending.
class Stage4_6Scene : public PlatformStageScene {
public:
    // Null when the scene cannot be built.
    ENG_CREATE(Stage4_6Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_5.mp3"; }
    // The ending.
    void gotoNext() override;

protected:
    Stage4_6Scene() = default;
};
