#pragma once

#include "engine/IntervalAction.h"

namespace eng {

// Runs an action a number of times in a row, each time from its beginning.
class Repeat : public IntervalAction {
public:
    // Null when action is null.
    static Repeat* create(IntervalAction* action, unsigned times);
    ~Repeat() override;

    // Starts over with the first run.
    void startWithTarget(Node* target) override;
    // Stops the run under way.
    void stop() override;
    // Finishes the runs whose end has passed and advances the one under way.
    void advanceTo(double elapsed) override;

private:
    Repeat(IntervalAction* action, unsigned times);
    IntervalAction* inner_;  // retained
    unsigned times_;
    unsigned finished_ = 0;  // runs completed
};

}  // namespace eng
