#pragma once

#include "stage/PlatformStageScene.h"

// Stage 1-1's scene; the stage after it is 1-2.
class Stage1_1Scene : public PlatformStageScene {
public:
    ENG_CREATE(Stage1_1Scene)

    PlatformStageLayer* getMainStageLayer() override;
    void gotoNext() override;

protected:
    Stage1_1Scene() = default;
};
