/*
 * Builds trigger boxes from a rectangle, read either as centre and size or as corner and size.
 */
#include "physics/SensorObject.h"

#include "physics/B2Tool.h"

bool SensorObject::init() {
    return initWithImageAndType(nullptr, kTypeSensor);
}

void SensorObject::createBox2dObjectWithPolyShape(b2World* world, const eng::Rect& rect) {
    adoptBody(world, B2Tool::createBodyWithPolyShape(world, rect.origin, rect.size));
}

void SensorObject::createBox2dObjectWithLeftBottomRect(b2World* world, const eng::Rect& rect) {
    // Corner (10, 20) with size 4 x 6 gives centre (12, 23).
    createBox2dObjectWithPolyShape(
        world, eng::Rect(rect.getMidX(), rect.getMidY(), rect.size.width, rect.size.height));
}
