#pragma once

#include "stage/PlatformStageScene.h"

// The scene of stage 1-3. Its pad's function button fires, on every life.
class Stage1_3Scene : public PlatformStageScene {
public:
    // Null when the scene cannot be built.
    ENG_CREATE(Stage1_3Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_4.mp3"; }
    std::string getPromptText() override;
    // Stage 1-4.
    void gotoNext() override;

protected:
    Stage1_3Scene() = default;
    // The base scene, then the fire button; a restart runs it again, so a new life fires too.
    bool init() override;
};
