/*
 * Moves a node by delta_, working from the starting position at each update so that rounding
 * errors do not add up.
 */
#include "engine/MoveBy.h"

#include "engine/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return autoreleased(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float progress) {
    target_->setPosition(start_ + delta_ * progress);
}

}  // namespace eng
