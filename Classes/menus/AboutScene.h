#pragma once

#include "engine/Scene.h"

class AboutLayer;

// The about screen. It starts no music of its own: the title's goes on playing.
class AboutScene : public eng::Scene {
public:
    // Null when the about layer could not be made.
    ENG_CREATE(AboutScene)
    ~AboutScene() override = default;

    virtual AboutLayer* getAboutLayer() const { return layer_; }
    virtual void setAboutLayer(AboutLayer* layer) { layer_ = layer; }

protected:
    AboutScene() = default;
    bool init() override;

private:
    AboutLayer* layer_ = nullptr;  // a child of the scene
};
