/*
 * Runs per-frame updates and timed callbacks for nodes. tick() walks the update list, then the
 * timer list, and only then erases dead entries. Callbacks may schedule and unschedule during the
 * walk, so unscheduling merely flags an entry, and a new entry goes to the end with a first frame
 * later than the current one. liveEntries_ holds the number of unflagged entries per target over
 * both lists, which lets hasEntries() spare a scan for targets that have none.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Node.h"

namespace eng {

bool Scheduler::hasEntries(const Node* target) const {
    return liveEntries_.count(target) != 0;
}

// The early return keeps an entry from lowering its target's count twice. A count that reaches
// zero is erased, because hasEntries() tests for the key and not for its value.
void Scheduler::retire(bool& removed, const Node* target) {
    if (removed) return;
    removed = true;
    auto it = liveEntries_.find(target);
    if (--it->second == 0) liveEntries_.erase(it);
}

void Scheduler::scheduleUpdate(Node* target) {
    if (!target) return;
    // The count covers timers as well, so a hit still needs the scan to tell whether an update
    // entry exists.
    if (hasEntries(target))
        for (const UpdateEntry& e : updates_)
            if (e.target == target && !e.removed) return;
    updates_.push_back({target, frame_ + 1, false});
    ++liveEntries_[target];
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (!hasEntries(target)) return;
    for (UpdateEntry& e : updates_)
        if (e.target == target) retire(e.removed, target);
}

void Scheduler::schedule(Node* target, SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    if (!target || !selector || findTimer(target, selector)) return;
    timers_.push_back({target, selector, std::max(0.0, double(interval)), std::max(0.0, double(delay)),
                       repeat, frame_ + 1, 0.0, 0, false});
    ++liveEntries_[target];
}

void Scheduler::unschedule(Node* target, SEL_SCHEDULE selector) {
    if (Timer* t = findTimer(target, selector)) retire(t->removed, target);
}

bool Scheduler::isScheduled(const Node* target, SEL_SCHEDULE selector) const {
    return findTimer(target, selector) != nullptr;
}

void Scheduler::unscheduleAll(Node* target) {
    if (!hasEntries(target)) return;
    unscheduleUpdate(target);
    for (Timer& t : timers_)
        if (t.target == target) retire(t.removed, target);
}

void Scheduler::resumeTarget(Node* target) {
    if (!hasEntries(target)) return;
    // Elapsed time is kept; only the first frame moves, so a target resumed in mid-frame waits for
    // a later one.
    for (UpdateEntry& e : updates_)
        if (e.target == target) e.firstFrame = std::max(e.firstFrame, frame_ + 1);
    for (Timer& t : timers_)
        if (t.target == target) t.firstFrame = std::max(t.firstFrame, frame_ + 1);
}

void Scheduler::tick(double dt) {
    runUpdates(float(dt));
    runTimers(dt);
    compact();
}

void Scheduler::runUpdates(float dt) {
    // Entries added meanwhile sit past the end or start next step; indices stay valid.
    size_t count = updates_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, since update() may schedule something and reallocate the vector. It is taken at
        // the entry's turn, so a removal by an earlier callback in this pass is seen.
        UpdateEntry e = updates_[i];
        if (e.removed || e.firstFrame > frame_ || !e.target->isTicking()) continue;
        e.target->retain();
        e.target->update(dt);
        e.target->release();
    }
}

void Scheduler::runTimers(double dt) {
    size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& t = timers_[i];
        if (t.removed || t.firstFrame > frame_ || !t.target->isTicking()) continue;
        t.elapsed += dt;
        // The delay replaces the interval for the first firing only: delay 2 and interval 0.5 fire
        // after 2 seconds, then every 0.5.
        double due = (t.timesFired == 0 && t.delay > 0) ? t.delay : t.interval;
        if (t.elapsed >= due - kTolerance) fire(i);
    }
}

void Scheduler::fire(size_t index) {
    Timer& t = timers_[index];
    // Copied out before the callback, which may grow timers_ and leave t dangling.
    Node* target = t.target;
    SEL_SCHEDULE selector = t.selector;
    float elapsed = float(t.elapsed);
    t.elapsed = 0;
    // The count includes the current firing, so repeat 0 fires once and repeat 2 fires three
    // times.
    ++t.timesFired;
    // A timer on its last firing is gone before its callback, which may schedule it anew.
    if (t.repeat != Node::kRepeatForever && t.timesFired > t.repeat) retire(t.removed, target);
    target->retain();
    (target->*selector)(elapsed);
    target->release();
}

// The pointer holds only until timers_ next grows or is compacted.
Scheduler::Timer* Scheduler::findTimer(const Node* target, SEL_SCHEDULE selector) {
    if (!hasEntries(target)) return nullptr;
    for (Timer& t : timers_)
        if (t.target == target && t.selector == selector && !t.removed) return &t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(const Node* target, SEL_SCHEDULE selector) const {
    return const_cast<Scheduler*>(this)->findTimer(target, selector);
}

void Scheduler::compact() {
    updates_.erase(
        std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& e) { return e.removed; }),
        updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
                  timers_.end());
}

void Scheduler::removeAll() {
    updates_.clear();
    timers_.clear();
    liveEntries_.clear();
}

}  // namespace eng
