#pragma once

#include "stage/PlatformStageScene.h"

// Stage 1-2's scene; the stage after it is 1-3.
class Stage1_2Scene : public PlatformStageScene {
public:
    // Null when the scene cannot be built.
    ENG_CREATE(Stage1_2Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_3.mp3"; }
    void gotoNext() override;

protected:
    Stage1_2Scene() = default;
};
