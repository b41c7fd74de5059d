#pragma once

#include "stage/PlatformStageScene.h"

// Stage 4-4's scene, with the march theme and no hint; the stage after it is 4-5.
class Stage4_4Scene : public PlatformStageScene {
public:
    ENG_CREATE(Stage4_4Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_3.mp3"; }
    void gotoNext() override;

protected:
    Stage4_4Scene() = default;
};
