#pragma once

#include "stage/PlatformStageScene.h"

// Stage 4-2's scene: the puzzle music, no hint; the stage after it is 4-3.
class Stage4_2Scene : public PlatformStageScene {
public:
    ENG_CREATE(Stage4_2Scene)

    PlatformStageLayer* getMainStageLayer() override;
    void gotoNext() override;
    std::string getBGMFileName() override { return "Audio_bgm_5.mp3"; }

protected:
    Stage4_2Scene() = default;
};
