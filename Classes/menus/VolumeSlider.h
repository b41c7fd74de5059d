#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/Touch.h"

namespace eng {
class LabelTTF;
class Sprite;
}  // namespace eng

// A volume from 0 to 100 % in steps of 10: a track with a knob and the value written under it.
// A finger or the mouse drags the knob (a tap jumps it there); Left and Right with the focus on
// it step it. Centred on its position, like a menu item.
class VolumeSlider : public eng::Node, public eng::ClaimingTouchListener {
public:
    // Null when the track picture is missing.
    static VolumeSlider* create(int percent, std::function<void(int percent)> changed);
    ~VolumeSlider() override;

    int getPercent() const { return percent_; }
    // Rounded to a step and kept within 0 to 100; calls back when the value changes.
    void setPercent(int percent);
    // One step up (+1) or down (-1).
    void step(int steps);

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

protected:
    VolumeSlider() = default;
    bool initWithValue(int percent, std::function<void(int percent)> changed);

private:
    // The value under a point of the screen.
    int percentAt(const eng::Vec2& location) const;
    void showValue();

    int percent_ = 100;
    std::function<void(int percent)> changed_;
    eng::Sprite* knob_ = nullptr;  // children
    eng::LabelTTF* label_ = nullptr;
    bool dragging_ = false;
    float trackY_ = 0;  // the track's centre in the slider's box
};
