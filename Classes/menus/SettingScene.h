#pragma once

#include "engine/Scene.h"

class SettingLayer;

// The settings screen. It starts no music of its own: the title's goes on playing.
class SettingScene : public eng::Scene {
public:
    // Null when the settings layer could not be made.
    ENG_CREATE(SettingScene)
    ~SettingScene() override = default;

    virtual SettingLayer* getSettingLayer() const { return layer_; }
    virtual void setSettingLayer(SettingLayer* layer) { layer_ = layer; }

protected:
    SettingScene() = default;
    bool init() override;

private:
    SettingLayer* layer_ = nullptr;  // a child of the scene
};
