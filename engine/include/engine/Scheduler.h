#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class Node;

// Per-frame updates and timers of nodes. The director ticks it once a step: first every
// per-frame update, then every timer, each in the order scheduled. Anything scheduled
// during a step starts counting at the next one; so does everything of a node that
// enters. Entries of a node that is not running are paused. Callbacks may schedule and
// unschedule anything, themselves included.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls target->update(dt) every step while target runs. Scheduling twice adds nothing.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);

    // A timer keyed by (target, selector): fires first after delay (or interval when delay
    // is 0), then every interval, repeat + 1 times in all (Node::kRepeatForever: no end),
    // and passes the time since it last fired. A key already scheduled is left as it is.
    void schedule(Node* target, SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void unschedule(Node* target, SEL_SCHEDULE selector);
    bool isScheduled(const Node* target, SEL_SCHEDULE selector) const;
    // Every timer and the per-frame update of target.
    void unscheduleAll(Node* target);

    // Called when target enters: its entries count again from the next step.
    void resumeTarget(Node* target);

    // Marks the start of a step; the director calls it before input dispatch.
    void beginFrame() { ++frame_; }
    // Runs the per-frame updates, then the timers, for one step of dt seconds.
    void tick(double dt);
    // Drops every entry (director end, tests).
    void removeAll();

    // Slack when comparing accumulated time with a due time, so that T seconds take exactly
    // round(60 T) steps despite rounding.
    static constexpr double kTolerance = 1e-6;

private:
    struct UpdateEntry {
        Node* target;
        unsigned long long firstFrame;
        bool removed;
    };
    struct Timer {
        Node* target;
        SEL_SCHEDULE selector;
        double interval;
        double delay;
        unsigned repeat;
        unsigned long long firstFrame;
        double elapsed;
        unsigned timesFired;
        bool removed;
    };

    void runUpdates(float dt);
    void runTimers(double dt);
    // Fires timer number index; returns nothing because the list may change meanwhile.
    void fire(size_t index);
    Timer* findTimer(const Node* target, SEL_SCHEDULE selector);
    const Timer* findTimer(const Node* target, SEL_SCHEDULE selector) const;
    void compact();
    // Most nodes (map tiles) never schedule anything: they skip the list walks.
    bool hasEntries(const Node* target) const;
    // Marks an entry of target removed, once.
    void retire(bool& removed, const Node* target);

    std::vector<UpdateEntry> updates_;
    std::vector<Timer> timers_;
    std::unordered_map<const Node*, unsigned> liveEntries_;  // entries not removed, by target
    unsigned long long frame_ = 0;
};

}  // namespace eng
