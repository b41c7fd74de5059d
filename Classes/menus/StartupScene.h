#pragma once

#include "engine/Scene.h"

// First scene of the launch rule; its screen is built out in the menus.
class StartupScene : public eng::Scene {
public:
    ENG_CREATE(StartupScene)

protected:
    bool init() override;
};
