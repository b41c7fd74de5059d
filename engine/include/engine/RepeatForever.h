#pragma once

#include "engine/Action.h"

namespace eng {

class IntervalAction;

// Runs an action over and over until stopped; time left over at the end of one run goes
// to the next.
class RepeatForever : public Action {
public:
    // Null when action is null.
    static RepeatForever* create(IntervalAction* action);
    ~RepeatForever() override;

    // Starts over with a first run.
    void startWithTarget(Node* target) override;
    // Advances the run, starting the next one when it ends.
    void step(float dt) override;
    // Never: only stopping ends it.
    bool isDone() const override { return false; }
    void stop() override;

private:
    explicit RepeatForever(IntervalAction* action);
    IntervalAction* inner_;  // retained
    double elapsed_ = 0;     // time into the current run
    unsigned starts_ = 0;
};

}  // namespace eng
