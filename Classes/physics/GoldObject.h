#pragma once

#include "physics/GameObject.h"

// A coin ("gold.png", type 10) that the hero picks up by touching it.
class GoldObject : public GameObject {
public:
    ENG_CREATE(GoldObject)

    using GameObject::destroy;
    // Picks the coin up: destroy(removal, 0) with the coin sound.
    void destroy(SpriteArray* removal);
    bool getSensor() const override { return true; }

protected:
    bool init() override;
};
