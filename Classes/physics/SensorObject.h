#pragma once

#include "physics/GameObject.h"

// An invisible trigger area (type 8, sensor fixtures); stages may give it a picture.
class SensorObject : public GameObject {
public:
    ENG_CREATE(SensorObject)

    using GameObject::createBox2dObjectWithPolyShape;
    // A sensor box centred on rect's origin, of rect's size, whatever the sprite. Call
    // outside the world step.
    void createBox2dObjectWithPolyShape(b2World* world, const eng::Rect& rect);
    // The same for a rectangle given by its lower-left corner.
    void createBox2dObjectWithLeftBottomRect(b2World* world, const eng::Rect& rect);
    bool getSensor() const override { return true; }

protected:
    bool init() override;
};
