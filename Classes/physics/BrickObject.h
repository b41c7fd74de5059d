#pragma once

#include "physics/GameObject.h"

// A plain brick ("Brick.png", type 4); stages break it with broken().
class BrickObject : public GameObject {
public:
    ENG_CREATE(BrickObject)

protected:
    bool init() override;
};
