#include "engine/CallFunc.h"

#include "engine/Log.h"

namespace eng {

CallFunc* CallFunc::create(Ref* callee, SEL_CALLFUNC selector) {
    if (!callee || !selector) {
        ENG_LOG_WARN("CallFunc: no callee or function");
        return nullptr;
    }
    return autoreleased(new CallFunc(callee, selector));
}

CallFunc::CallFunc(Ref* callee, SEL_CALLFUNC selector)
    : IntervalAction(0), callee_(callee), selector_(selector) {
    callee_->retain();
}

CallFunc::~CallFunc() {
    callee_->release();
}

void CallFunc::update(float) {
    (callee_->*selector_)();
}

}  // namespace eng
