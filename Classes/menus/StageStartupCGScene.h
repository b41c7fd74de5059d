#pragma once

#include "engine/Scene.h"

class StageStartupCGLayer;

// The opening cutscene: four story pictures to their own music, then the title screen.
class StageStartupCGScene : public eng::Scene {
public:
    // Null when the cutscene layer could not be made.
    ENG_CREATE(StageStartupCGScene)
    ~StageStartupCGScene() override = default;

    virtual StageStartupCGLayer* getPlatformStageLayer() const { return layer_; }
    virtual void setPlatformStageLayer(StageStartupCGLayer* layer) { layer_ = layer; }

    // Starts "Audio_bgm_startup_cg.mp3".
    void playBGM();

protected:
    StageStartupCGScene() = default;
    bool init() override;

private:
    StageStartupCGLayer* layer_ = nullptr;  // a child of the scene
};
