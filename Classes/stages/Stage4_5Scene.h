#pragma once

#include "stage/PlatformStageScene.h"

// The scene of stage 4-5. Its pad's function button fires, on every life.
class Stage4_5Scene : public PlatformStageScene {
public:
    // Null when the scene cannot be built.
    ENG_CREATE(Stage4_5Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_4.mp3"; }
    // Stage 4-6.
    void gotoNext() override;

protected:
    Stage4_5Scene() = default;
    // The base scene, then the fire button; a restart runs it again, so a new life fires too.
    bool init() override;
};
