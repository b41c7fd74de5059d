#pragma once

#include <variant>

#include "engine/IntervalAction.h"

namespace eng {

// Calls a member function once, the moment it is reached (an instant action): without
// arguments, or with the node the action runs on, so that one callee can serve many nodes.
// The callee is retained for the action's lifetime, so it is still there when called; the
// call may remove the node the action runs on.
class CallFunc : public IntervalAction {
public:
    static CallFunc* create(Ref* callee, SEL_CALLFUNC selector);
    static CallFunc* create(Ref* callee, SEL_CALLFUNCN selector);
    ~CallFunc() override;

    void update(float progress) override;

private:
    using Selector = std::variant<SEL_CALLFUNC, SEL_CALLFUNCN>;
    static CallFunc* make(Ref* callee, bool hasSelector, Selector selector);
    CallFunc(Ref* callee, Selector selector);
    Ref* callee_;
    Selector selector_;
};

}  // namespace eng
