#pragma once

#include "stage/PlatformStageScene.h"

// The scene of stage 1-4.
class Stage1_4Scene : public PlatformStageScene {
public:
    // Null when the scene cannot be built.
    ENG_CREATE(Stage1_4Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_3.mp3"; }
    // Stage 1-5.
    void gotoNext() override;

protected:
    Stage1_4Scene() = default;
};
