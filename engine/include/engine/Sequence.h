#pragma once

#include <initializer_list>
#include <vector>

#include "engine/IntervalAction.h"

namespace eng {

// Runs actions one after the other. Time left over when one ends goes to the next, so the
// durations add up exactly; instant actions run in the step that reaches them.
class Sequence : public IntervalAction {
public:
    // Null when the list is empty or holds a null action.
    static Sequence* create(std::initializer_list<IntervalAction*> actions);
    static Sequence* create(const std::vector<IntervalAction*>& actions);
    ~Sequence() override;

    // Starts over from the first action.
    void startWithTarget(Node* target) override;
    // Stops the action under way.
    void stop() override;
    // Finishes every action whose end has passed and advances the one under way.
    void advanceTo(double elapsed) override;

private:
    Sequence(const std::vector<IntervalAction*>& actions, float duration);
    std::vector<IntervalAction*> actions_;  // retained
    std::vector<double> startTimes_;        // of each action
    size_t current_ = 0;                    // first action not yet finished
    bool currentStarted_ = false;
};

}  // namespace eng
