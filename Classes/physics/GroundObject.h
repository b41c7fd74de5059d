#pragma once

#include "physics/GameObject.h"

// A ground block ("Tile_ground.png", type 2) that a stage can let fall away.
class GroundObject : public GameObject {
public:
    ENG_CREATE(GroundObject)

    // Turns the body dynamic so it drops from where it is; nothing without a body. Call
    // outside the world step.
    void fall();

protected:
    bool init() override;
};
