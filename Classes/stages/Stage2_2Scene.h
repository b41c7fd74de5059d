#pragma once

#include "stage/PlatformStageScene.h"

// Stage 2-2's scene, to a march; the stage after it is 2-3.
class Stage2_2Scene : public PlatformStageScene {
public:
    // Null when the scene cannot be built.
    ENG_CREATE(Stage2_2Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_3.mp3"; }
    void gotoNext() override;

protected:
    Stage2_2Scene() = default;
};
