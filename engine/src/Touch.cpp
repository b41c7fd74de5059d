/*
 * Keeps a touch's start, previous and current points, all equal at first.
 */
#include "engine/Touch.h"

namespace eng {

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch();
    touch->id_ = id;
    touch->location_ = location;
    touch->previous_ = location;
    touch->start_ = location;
    return autoreleased(touch);
}

void Touch::moveTo(const Vec2& location) {
    // Saved before the new location overwrites it.
    previous_ = location_;
    location_ = location;
}

}  // namespace eng
