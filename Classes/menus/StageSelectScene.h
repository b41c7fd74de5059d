#pragma once

#include "engine/Scene.h"

class StageSelectLayer;

// The stage selection screen, with the home music.
class StageSelectScene : public eng::Scene {
public:
    // Null when the selection layer could not be made.
    ENG_CREATE(StageSelectScene)
    ~StageSelectScene() override = default;

    virtual StageSelectLayer* getStageSelectLayer() const { return layer_; }
    virtual void setStageSelectLayer(StageSelectLayer* layer) { layer_ = layer; }

protected:
    StageSelectScene() = default;
    bool init() override;

private:
    StageSelectLayer* layer_ = nullptr;  // a child of the scene
};
