/*
 * Plays one inner action a fixed number of times within a single interval. Each advance works out
 * the position inside the current run and carries time left over into the following runs, so a
 * long step can finish several.
 */
#include "engine/Repeat.h"

#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace eng {

Repeat* Repeat::create(IntervalAction* action, unsigned times) {
    if (!action) {
        ENG_LOG_WARN("Repeat: no action to repeat");
        return nullptr;
    }
    return autoreleased(new Repeat(action, times));
}

Repeat::Repeat(IntervalAction* action, unsigned times)
    : IntervalAction(action->getDuration() * float(times)), inner_(action), times_(times) {
    inner_->retain();
}

Repeat::~Repeat() {
    inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    finished_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last run the inner action has already been stopped by advanceTo.
    if (finished_ < times_) inner_->stop();
    IntervalAction::stop();
}

void Repeat::advanceTo(double elapsed) {
    IntervalAction::advanceTo(elapsed);
    double now = getElapsed();
    double length = inner_->getDuration();
    unsigned starts = getStarts();
    while (finished_ < times_) {
        // With length 0.5, three times and now 1.2, the locals are 1.2, 0.7 and 0.2: two runs end
        // and the third stands at 0.2.
        double local = now - length * finished_;
        bool runEnds = local >= length - Scheduler::kTolerance;
        inner_->advanceTo(runEnds ? length : local);
        // The inner action may have stopped or restarted this one, in which case finished_ no
        // longer belongs to this call.
        if (!isStillRunning(starts) || !runEnds) return;
        inner_->stop();
        if (++finished_ < times_) inner_->startWithTarget(target_);
    }
}

}  // namespace eng
