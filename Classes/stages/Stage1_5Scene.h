#pragma once

#include "stage/PlatformStageScene.h"

// Stage 1-5's scene; the stage after it is 1-6.
class Stage1_5Scene : public PlatformStageScene {
public:
    ENG_CREATE(Stage1_5Scene)

    PlatformStageLayer* getMainStageLayer() override;
    void gotoNext() override;

protected:
    Stage1_5Scene() = default;
};
