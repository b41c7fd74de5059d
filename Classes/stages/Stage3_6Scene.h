#pragma once

#include "stage/PlatformStageScene.h"

// Stage 3-6's scene: the base music and no hint; the stage after it is 4-1.
class Stage3_6Scene : public PlatformStageScene {
public:
    ENG_CREATE(Stage3_6Scene)

    PlatformStageLayer* getMainStageLayer() override;
    void gotoNext() override;

protected:
    Stage3_6Scene() = default;
};
