/*
 * Plays actions one after another as a single interval whose length is the sum of theirs. Each
 * advance finds the position in the current child and, when that child ends, moves on to the next
 * within the same call. Children are started only when their turn comes, so one that reads the
 * target's state at its start sees what its predecessors left.
 */
#include "engine/Sequence.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace eng {

Sequence* Sequence::create(std::initializer_list<IntervalAction*> actions) {
    return create(std::vector<IntervalAction*>(actions));
}

Sequence* Sequence::create(const std::vector<IntervalAction*>& actions) {
    // A null must be refused here, as the sum below and the constructor both dereference the
    // actions.
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        ENG_LOG_WARN("Sequence: empty, or an action is missing");
        return nullptr;
    }
    float duration = 0;
    for (IntervalAction* a : actions) duration += a->getDuration();
    return autoreleased(new Sequence(actions, duration));
}

Sequence::Sequence(const std::vector<IntervalAction*>& actions, float duration)
    : IntervalAction(duration), actions_(actions) {
    double start = 0;
    for (IntervalAction* a : actions_) {
        a->retain();
        // Durations 0.5, 1 and 2 give start times 0, 0.5 and 1.5.
        startTimes_.push_back(start);
        start += a->getDuration();
    }
}

Sequence::~Sequence() {
    for (IntervalAction* a : actions_) a->release();
}

void Sequence::startWithTarget(Node* target) {
    // Restarting in mid-run: the child in progress is stopped before the position is reset.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    IntervalAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    currentStarted_ = false;
    IntervalAction::stop();
}

void Sequence::advanceTo(double elapsed) {
    IntervalAction::advanceTo(elapsed);
    double now = getElapsed();
    unsigned starts = getStarts();
    while (current_ < actions_.size()) {
        IntervalAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        // With durations 0.5 and 1, now 0.8 ends the first child and then puts the second at 0.3.
        double local = now - startTimes_[current_];
        bool finished = local >= action->getDuration() - Scheduler::kTolerance;
        // A finished child is advanced to exactly its own length, so it reaches its end state even
        // when the step overshoots.
        action->advanceTo(finished ? action->getDuration() : local);
        // A callback may have stopped or restarted this sequence.
        if (!isStillRunning(starts)) return;
        if (!finished) return;
        action->stop();
        ++current_;
        currentStarted_ = false;
    }
}

}  // namespace eng
