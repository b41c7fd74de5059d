#pragma once

#include "engine/IntervalAction.h"

namespace eng {

// Scales the target from its scale when the action starts to the given x and y scales.
class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    ScaleTo(float duration, float scaleX, float scaleY)
        : IntervalAction(duration), endX_(scaleX), endY_(scaleY) {}
    float startX_ = 1, startY_ = 1;
    float endX_, endY_;
};

}  // namespace eng
