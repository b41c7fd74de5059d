#include "physics/GroundObject.h"

#include "physics/B2Tool.h"

bool GroundObject::init() {
    return initWithImageAndType("Tile_ground.png", kTypeGround);
}

void GroundObject::fall() {
    b2Body* body = getBody();
    if (!body) return;
    B2Tool::makeDynamic(body);
}
