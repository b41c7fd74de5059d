#pragma once

#include <cstdint>

#include "engine/IntervalAction.h"

namespace eng {

// Changes the target's opacity from its value when the action starts to the given one.
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    // Takes the target's opacity as the start value.
    void startWithTarget(Node* target) override;
    // Sets the opacity reached at progress.
    void update(float progress) override;

private:
    FadeTo(float duration, uint8_t opacity) : IntervalAction(duration), end_(opacity) {}
    uint8_t start_ = 255;
    uint8_t end_;
};

}  // namespace eng
