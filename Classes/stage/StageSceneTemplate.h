#pragma once

#include "stage/PlatformStageScene.h"

// The scene of the template stage; the router opens no such stage.
class StageSceneTemplate : public PlatformStageScene {
public:
    ENG_CREATE(StageSceneTemplate)

    PlatformStageLayer* getMainStageLayer() override;
    // Stage 1-1.
    void gotoNext() override;

protected:
    StageSceneTemplate() = default;
};
