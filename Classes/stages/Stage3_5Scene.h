#pragma once

#include "stage/PlatformStageScene.h"

// Stage 3-5's scene; the stage after it is 3-6.
class Stage3_5Scene : public PlatformStageScene {
public:
    // Null when the scene cannot be built.
    ENG_CREATE(Stage3_5Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_5.mp3"; }
    std::string getPromptText() override;
    void gotoNext() override;

protected:
    Stage3_5Scene() = default;
};
