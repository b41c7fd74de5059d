#pragma once

// Which arrow is held; none is what the stage layer stores when the arrows are let go.
enum eDirection { kDirectionNone = 0, kDirectionLeft = 1, kDirectionRight = 2 };

// What the on-screen pad tells the stage layer. The calls only set input that the hero reads
// in the next frame.
class DPadDelegate {
public:
    virtual ~DPadDelegate() = default;
    // An arrow is pressed or slid onto.
    virtual void directTouchBeginOrMove(eDirection direction) = 0;
    // A finger left the left half of the screen.
    virtual void directTouchEnd() = 0;
    // The function button is pressed.
    virtual void jumpTouchBeginOrMove() = 0;
    // A finger left the right half of the screen.
    virtual void jumpTouchEnd() = 0;
};
