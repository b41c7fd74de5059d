/*
 * Makes autoreleased DelayTime actions, which take only a duration.
 */
#include "engine/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) {
    return autoreleased(new DelayTime(duration));
}

}  // namespace eng
