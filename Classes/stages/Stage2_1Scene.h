#pragma once

#include "stage/PlatformStageScene.h"

// The scene of stage 2-1; the stage after it is 2-2.
class Stage2_1Scene : public PlatformStageScene {
public:
    // Null when the scene cannot be built.
    ENG_CREATE(Stage2_1Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_2.mp3"; }
    std::string getPromptText() override;
    void gotoNext() override;

protected:
    Stage2_1Scene() = default;
};
