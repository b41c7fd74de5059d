#pragma once

#include "stage/PlatformStageScene.h"

// Stage 2-3's scene, with the hint to tap the monsters' faces; the stage after it is 2-4.
class Stage2_3Scene : public PlatformStageScene {
public:
    ENG_CREATE(Stage2_3Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_2.mp3"; }
    std::string getPromptText() override { return "Tap on the face of the monster \n\r >_<"; }
    void gotoNext() override;

protected:
    Stage2_3Scene() = default;
};
