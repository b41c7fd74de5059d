/*
 * Gives the platform its image and type, and shortens the default box.
 */
#include "physics/FloatPlatform.h"

bool FloatPlatform::init() {
    return initWithImageAndType("FloatPlatform.png", kTypeFloatPlatform);
}

void FloatPlatform::createBox2dObjectWithPolyShape(b2World* world, float width, float height) {
    if (width < 0) {
        eng::Size box = getBoundingBox().size;
        width = box.width;
        // The box is centred, so 10 points less height take 5 off the top.
        height = box.height - kTopInset;
    }
    GameObject::createBox2dObjectWithPolyShape(world, width, height);
}
