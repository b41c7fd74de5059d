#pragma once

#include "engine/Scene.h"

// Opened from the title; its screen is built out in the menus.
class AboutScene : public eng::Scene {
public:
    ENG_CREATE(AboutScene)

protected:
    bool init() override;
};
