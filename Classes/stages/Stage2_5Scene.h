#pragma once

#include "stage/PlatformStageScene.h"

// Stage 2-5's scene, with the default music and no hint; the stage after it is 2-6.
class Stage2_5Scene : public PlatformStageScene {
public:
    ENG_CREATE(Stage2_5Scene)

    PlatformStageLayer* getMainStageLayer() override;
    void gotoNext() override;

protected:
    Stage2_5Scene() = default;
};
