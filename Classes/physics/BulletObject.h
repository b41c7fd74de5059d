#pragma once

#include "physics/GameObject.h"

// A bullet or missile (type 9): a kinematic sensor that flies through what it touches; the
// caller gives the picture.
class BulletObject : public GameObject {
public:
    ENG_CREATE(BulletObject)

    int getBodyType() const override { return b2_kinematicBody; }
    bool getSensor() const override { return true; }

protected:
    bool init() override;
};
