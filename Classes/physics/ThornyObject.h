#pragma once

#include "physics/GameObject.h"

// Anything that hurts (type 6); the stage gives it its picture: flowers, saws, clouds.
class ThornyObject : public GameObject {
public:
    ENG_CREATE(ThornyObject)

protected:
    bool init() override;
};
