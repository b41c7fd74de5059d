#pragma once

#include "engine/IntervalAction.h"

namespace eng {

// Calls a member function once, the moment it is reached (an instant action). The callee
// is retained for the action's lifetime, so it is still there when called; the call may
// remove the node the action runs on.
class CallFunc : public IntervalAction {
public:
    static CallFunc* create(Ref* callee, SEL_CALLFUNC selector);
    ~CallFunc() override;

    void update(float progress) override;

private:
    CallFunc(Ref* callee, SEL_CALLFUNC selector);
    Ref* callee_;
    SEL_CALLFUNC selector_;
};

}  // namespace eng
