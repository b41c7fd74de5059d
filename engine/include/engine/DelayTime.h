#pragma once

#include "engine/IntervalAction.h"

namespace eng {

// Does nothing for a while; a pause inside a sequence.
class DelayTime : public IntervalAction {
public:
    static DelayTime* create(float duration);

private:
    explicit DelayTime(float duration) : IntervalAction(duration) {}
};

}  // namespace eng
