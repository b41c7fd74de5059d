#pragma once

#include "stage/PlatformStageScene.h"

// The scene of stage 2-6. Its pad's function button fires, hidden until the last wave.
class Stage2_6Scene : public PlatformStageScene {
public:
    // Null when the scene cannot be built.
    ENG_CREATE(Stage2_6Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_4.mp3"; }
    std::string getPromptText() override;
    // Stage 3-1.
    void gotoNext() override;

protected:
    Stage2_6Scene() = default;
    // The base scene, then the fire button, hidden; a restart runs it again, so every life
    // starts without it.
    bool init() override;
};
