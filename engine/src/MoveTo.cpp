/*
 * Moves a node to a fixed point. The delta is worked out at the start, and the last update sets
 * end_ exactly.
 */
#include "engine/MoveTo.h"

#include "engine/Node.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - start_;
}

void MoveTo::update(float progress) {
    if (progress >= 1)
        target_->setPosition(end_);
    else
        MoveBy::update(progress);
}

}  // namespace eng
