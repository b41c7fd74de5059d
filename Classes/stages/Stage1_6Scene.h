#pragma once

#include "stage/PlatformStageScene.h"

// The scene of stage 1-6: the default music, no hint.
class Stage1_6Scene : public PlatformStageScene {
public:
    // Null when the scene cannot be built.
    ENG_CREATE(Stage1_6Scene)

    PlatformStageLayer* getMainStageLayer() override;
    // Stage 2-1.
    void gotoNext() override;

protected:
    Stage1_6Scene() = default;
};
