#pragma once

// Told each time the hero takes off.
class JumpListener {
public:
    virtual ~JumpListener() = default;
    // Called from the hero's frame update, outside the world step.
    virtual void playerJumped() = 0;
};
