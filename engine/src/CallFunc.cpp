/*
 * Wraps a member function call as a zero-length action. The callee is retained from construction
 * to destruction, so a pending call keeps it alive; update() picks the plain form or the one that
 * receives the target node.
 */
#include "engine/CallFunc.h"

#include "engine/Log.h"

namespace eng {

CallFunc* CallFunc::create(Ref* callee, SEL_CALLFUNC selector) {
    return make(callee, selector != nullptr, selector);
}

CallFunc* CallFunc::create(Ref* callee, SEL_CALLFUNCN selector) {
    return make(callee, selector != nullptr, selector);
}

// The callers compute hasSelector because the variant holds a pointer type even when that pointer
// is null.
CallFunc* CallFunc::make(Ref* callee, bool hasSelector, Selector selector) {
    if (!callee || !hasSelector) {
        ENG_LOG_WARN("CallFunc: no callee or function");
        return nullptr;
    }
    return autoreleased(new CallFunc(callee, selector));
}

CallFunc::CallFunc(Ref* callee, Selector selector) : IntervalAction(0), callee_(callee), selector_(selector) {
    callee_->retain();
}

CallFunc::~CallFunc() {
    callee_->release();
}

void CallFunc::update(float) {
    if (const auto* plain = std::get_if<SEL_CALLFUNC>(&selector_)) {
        (callee_->*(*plain))();
    } else {
        (callee_->*std::get<SEL_CALLFUNCN>(selector_))(getTarget());
    }
}

}  // namespace eng
