/*
 * Moves a node's scale in a straight line from its value at the start to the given end value,
 * separately for x and y.
 */
#include "engine/ScaleTo.h"

#include "engine/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
    // The end value is set directly, so rounding cannot leave the scale slightly off. Going from 1
    // to 3, progress 0.25 gives 1.5.
    bool end = progress >= 1;
    target_->setScaleX(end ? endX_ : startX_ + (endX_ - startX_) * progress);
    target_->setScaleY(end ? endY_ : startY_ + (endY_ - startY_) * progress);
}

}  // namespace eng
