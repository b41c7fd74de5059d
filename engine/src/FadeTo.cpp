/*
 * Fades from the opacity found at the start, rounding to nearest: 255 to 0 at progress 0.25 gives
 * 191. The last update sets end_ exactly.
 */
#include "engine/FadeTo.h"

#include <cmath>

#include "engine/Node.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float progress) {
    float value = float(start_) + (float(end_) - float(start_)) * progress;
    target_->setOpacity(progress >= 1 ? end_ : uint8_t(std::lround(value)));
}

}  // namespace eng
