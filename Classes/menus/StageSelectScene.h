#pragma once

#include "engine/Scene.h"

// The stage selection, where a stage's back button leads; its screen is built out in the menus.
class StageSelectScene : public eng::Scene {
public:
    ENG_CREATE(StageSelectScene)

protected:
    bool init() override;
};
