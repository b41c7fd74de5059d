#pragma once

#include "engine/Scene.h"

// First scene of the launch rule; its screen is built out in the menus.
class StageStartupCGScene : public eng::Scene {
public:
    ENG_CREATE(StageStartupCGScene)

protected:
    bool init() override;
};
