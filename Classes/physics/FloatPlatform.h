#pragma once

#include "physics/GameObject.h"

// A floating platform ("FloatPlatform.png", type 11) whose solid top lies 5 points below
// the top of its picture.
class FloatPlatform : public GameObject {
public:
    ENG_CREATE(FloatPlatform)

    // Without a size (width < 0) the box is the bounding box less 10 points of height.
    void createBox2dObjectWithPolyShape(b2World* world, float width, float height) override;

    static constexpr float kTopInset = 10.0f;

protected:
    bool init() override;
};
