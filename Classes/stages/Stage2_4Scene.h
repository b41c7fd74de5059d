#pragma once

#include "stage/PlatformStageScene.h"

// Stage 2-4's scene: the puzzle music, no hint; the stage after it is 2-5.
class Stage2_4Scene : public PlatformStageScene {
public:
    ENG_CREATE(Stage2_4Scene)

    PlatformStageLayer* getMainStageLayer() override;
    void gotoNext() override;
    std::string getBGMFileName() override { return "Audio_bgm_5.mp3"; }

protected:
    Stage2_4Scene() = default;
};
