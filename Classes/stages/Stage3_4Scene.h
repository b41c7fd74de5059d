#pragma once

#include "stage/PlatformStageScene.h"

// The scene of stage 3-4; the stage after it is 3-5.
class Stage3_4Scene : public PlatformStageScene {
public:
    // Null when the scene cannot be built.
    ENG_CREATE(Stage3_4Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_2.mp3"; }
    std::string getPromptText() override;
    void gotoNext() override;

protected:
    Stage3_4Scene() = default;
};
