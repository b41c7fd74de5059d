#pragma once

#include "engine/IntervalAction.h"

namespace eng {

// Runs an action a number of times in a row, each time from its beginning.
class Repeat : public IntervalAction {
public:
    // Null when action is null.
    static Repeat* create(IntervalAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double elapsed) override;

private:
    Repeat(IntervalAction* action, unsigned times);
    IntervalAction* inner_;  // retained
    unsigned times_;
    unsigned finished_ = 0;  // runs completed
};

}  // namespace eng
