#pragma once

#include "engine/Scene.h"

class StartupLayer;

// The title screen, with the home music. Built anew every time the title is opened.
class StartupScene : public eng::Scene {
public:
    // Null when the title layer could not be made.
    ENG_CREATE(StartupScene)
    ~StartupScene() override = default;

    virtual StartupLayer* getStartupLayer() const { return layer_; }
    virtual void setStartupLayer(StartupLayer* layer) { layer_ = layer; }

protected:
    StartupScene() = default;
    bool init() override;

private:
    StartupLayer* layer_ = nullptr;  // a child of the scene
};
