#pragma once

#include "engine/IntervalAction.h"
#include "engine/Types.h"

namespace eng {

// Moves the target by an offset from where it is when the action starts.
class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    // Takes the target's position as the start value.
    void startWithTarget(Node* target) override;
    // Sets the position reached at progress.
    void update(float progress) override;

protected:
    MoveBy(float duration, const Vec2& delta) : IntervalAction(duration), delta_(delta) {}
    Vec2 start_;
    Vec2 delta_;
};

}  // namespace eng
