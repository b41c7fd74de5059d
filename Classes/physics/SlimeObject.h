#pragma once

#include "physics/Creature.h"

// A slime (type 13, dynamic) that, once told to, walks left at 2.5 m/s whatever it bumps
// into. It walks through the hero and bullets (the slime listener disables those contacts).
class SlimeObject : public Creature {
public:
    ENG_CREATE(SlimeObject)

    // Starts walking left; nothing without a body.
    void moveLeft();
    // Deferred removal, then keeps the walking speed.
    void update() override;
    // Takes off at 26 m/s when it has landed; nothing without a body.
    void jump() override;
    int getBodyType() const override { return b2_dynamicBody; }
    bool isWalking() const { return walking_; }

    static constexpr float kWalkSpeed = 2.5f;

protected:
    bool init() override;

private:
    void keepWalking();

    bool walking_ = false;
};
