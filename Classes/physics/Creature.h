#pragma once

#include "physics/GameObject.h"

// A game object that stands on things and jumps. The contact listeners keep its on-foot
// array and set its air state to 0 when it lands.
class Creature : public GameObject {
public:
    ~Creature() override;

    // The objects it stands on; it may jump only when this is not empty.
    virtual SpriteArray* getObjectOnFoot() const { return objectOnFoot_; }
    // Retained.
    virtual void setObjectOnFoot(SpriteArray* objects);
    // Does nothing here.
    virtual void jump() {}

    // 1 while airborne, 0 after landing.
    int getAirState() const { return airState_; }
    void setAirState(int airState) { airState_ = airState; }

protected:
    Creature() = default;
    bool init() override;

private:
    int airState_ = 0;
    SpriteArray* objectOnFoot_ = nullptr;
};
