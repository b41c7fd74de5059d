#pragma once

#include "engine/MoveBy.h"

namespace eng {

// Moves the target in a straight line from where it is when the action starts to a
// position, which it reaches exactly at the end.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2()), end_(position) {}
    Vec2 end_;
};

}  // namespace eng
