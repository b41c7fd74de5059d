#pragma once

#include "engine/Scene.h"

namespace eng {
class LabelTTF;
}

// What the program shows while the game has no first scene of its own: every kind of thing
// the engine draws (a colour layer, a moving sprite, a label, a menu item), so a start shows
// at a glance whether window, renderer, fonts and input work. Needs no asset: its picture is
// drawn in code.
class SmokeScene : public eng::Scene {
public:
    ENG_CREATE(SmokeScene)

protected:
    SmokeScene() = default;
    bool init() override;

private:
    void onButton(eng::Ref* sender);

    eng::LabelTTF* label_ = nullptr;  // a child
    int taps_ = 0;
};
