#pragma once

#include "engine/Scene.h"

// Opened from the title; its screen is built out in the menus.
class SettingScene : public eng::Scene {
public:
    ENG_CREATE(SettingScene)

protected:
    bool init() override;
};
