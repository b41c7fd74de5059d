#pragma once

#include "stage/PlatformStageScene.h"

// Stage 3-2's scene, with the hint to ride the missile and break the switch; the stage after
// it is 3-3.
class Stage3_2Scene : public PlatformStageScene {
public:
    ENG_CREATE(Stage3_2Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_1.mp3"; }
    std::string getPromptText() override {
        return "1. Take use of the first missile.  \n 2. Jump on the spring for 3 times";
    }
    void gotoNext() override;

protected:
    Stage3_2Scene() = default;
};
