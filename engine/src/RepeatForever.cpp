/*
 * Plays an inner action over and over until stopped. Each step adds to the time in the current run
 * and carries what exceeds the run's length into the next.
 */
#include "engine/RepeatForever.h"

#include <algorithm>

#include "engine/IntervalAction.h"
#include "engine/Log.h"

namespace eng {

RepeatForever* RepeatForever::create(IntervalAction* action) {
    if (!action) {
        ENG_LOG_WARN("RepeatForever: no action to repeat");
        return nullptr;
    }
    return autoreleased(new RepeatForever(action));
}

RepeatForever::RepeatForever(IntervalAction* action) : inner_(action) {
    inner_->retain();
}

RepeatForever::~RepeatForever() {
    inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    ++starts_;
    elapsed_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    // Without a target nothing is running, so the inner action is left alone.
    if (target_) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    // Remembered so the loop can tell when a callback has restarted this action.
    unsigned starts = starts_;
    double length = inner_->getDuration();
    elapsed_ += dt;
    inner_->advanceTo(std::min(elapsed_, length));
    // One new run per step at most when a run takes no time, so a step always ends.
    while (target_ && starts == starts_ && inner_->isDone()) {
        inner_->stop();
        // With length 1 and elapsed 2.5, two runs end and the third begins at 0.5. The clamp keeps
        // a run that counts as done slightly early from leaving negative time.
        elapsed_ = std::max(0.0, elapsed_ - length);
        inner_->startWithTarget(target_);
        if (length <= 0) return;
        inner_->advanceTo(std::min(elapsed_, length));
    }
}

}  // namespace eng
