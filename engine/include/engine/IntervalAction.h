#pragma once

#include "engine/Action.h"

namespace eng {

// An action that lasts a fixed time (0 for instant ones). Time accumulates in double and
// the action ends within a tiny tolerance of its duration, so a 0.4 s action takes exactly
// 24 steps of 1/60 s and ends on update(1).
class IntervalAction : public Action {
public:
    float getDuration() const { return duration_; }
    // Seconds since the action started.
    double getElapsed() const { return elapsed_; }

    // Restarts the action from its beginning on target.
    void startWithTarget(Node* target) override;
    // Adds dt seconds and applies the new time.
    void step(float dt) override;
    // Whether the duration has been reached (within the tolerance).
    bool isDone() const override;

    // Sets the time since start and applies it; sequences and repeats drive their parts
    // with it. Times past the duration count as the end.
    virtual void advanceTo(double elapsed);
    // Applies progress 0..1 to the target; 1 exactly at the end. The base does nothing.
    virtual void update(float progress);

protected:
    explicit IntervalAction(float duration);
    // Whether the action still runs the start it had when startsBefore was read: parts of
    // a composite may stop or restart it from their callbacks.
    bool isStillRunning(unsigned startsBefore) const { return target_ && starts_ == startsBefore; }
    unsigned getStarts() const { return starts_; }

private:
    float duration_;
    double elapsed_ = 0;
    unsigned starts_ = 0;
};

}  // namespace eng
