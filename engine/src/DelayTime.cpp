#include "engine/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime(duration);
    action->autorelease();
    return action;
}

}  // namespace eng
