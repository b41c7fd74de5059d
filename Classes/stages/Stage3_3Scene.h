#pragma once

#include "stage/PlatformStageScene.h"

// Stage 3-3's scene: its hint sends the player back to the title; the level label stands
// left of the key holder; the stage after it is 3-4.
class Stage3_3Scene : public PlatformStageScene {
public:
    ENG_CREATE(Stage3_3Scene)

    PlatformStageLayer* getMainStageLayer() override;
    void gotoNext() override;
    std::string getBGMFileName() override { return "Audio_bgm_5.mp3"; }
    std::string getPromptText() override { return "T_T \n Get back to the startup page of this game!"; }
    // 150 left of the screen's right edge, on every life: the key holder fills the corner.
    float getLevelLabelX() const override;

protected:
    Stage3_3Scene() = default;
};
