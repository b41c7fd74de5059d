#pragma once

#include "engine/IntervalAction.h"

namespace eng {

// Scales the target from its scale when the action starts to the given x and y scales.
class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    // Takes the target's scale as the start value.
    void startWithTarget(Node* target) override;
    // Sets the scale reached at progress.
    void update(float progress) override;

private:
    ScaleTo(float duration, float scaleX, float scaleY)
        : IntervalAction(duration), endX_(scaleX), endY_(scaleY) {}
    float startX_ = 1, startY_ = 1;
    float endX_, endY_;
};

}  // namespace eng
