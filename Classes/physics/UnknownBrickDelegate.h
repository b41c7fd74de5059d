#pragma once

class UnknownBrick;

// Told when a question brick is used up (a musical brick: on every knock).
class UnknownBrickDelegate {
public:
    virtual ~UnknownBrickDelegate() = default;
    // Called from the end of the brick's shake, an action call-back outside the world step.
    virtual void onActivate(UnknownBrick* brick) = 0;
};
