/*
 * Turns elapsed seconds into progress for update, which gets exactly 1 once the action is done. A
 * zero duration counts as done at once, so advanceTo never divides by zero.
 */
#include "engine/IntervalAction.h"

#include <algorithm>

#include "engine/Scheduler.h"

namespace eng {

IntervalAction::IntervalAction(float duration) : duration_(std::max(0.0f, duration)) {}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    ++starts_;
}

void IntervalAction::step(float dt) {
    advanceTo(elapsed_ + dt);
}

bool IntervalAction::isDone() const {
    return elapsed_ >= duration_ - Scheduler::kTolerance;
}

void IntervalAction::advanceTo(double elapsed) {
    elapsed_ = std::max(0.0, elapsed);
    update(isDone() ? 1.0f : float(elapsed_ / duration_));
}

void IntervalAction::update(float) {}

}  // namespace eng
