#pragma once

#include "engine/MoveBy.h"

namespace eng {

// Moves the target in a straight line from where it is when the action starts to a
// position, which it reaches exactly at the end.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);

    // Takes the target's position as the start value.
    void startWithTarget(Node* target) override;
    // Sets the position reached at progress.
    void update(float progress) override;

private:
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2()), end_(position) {}
    Vec2 end_;
};

}  // namespace eng
