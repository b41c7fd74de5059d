#include "physics/GroundObject.h"

bool GroundObject::init() {
    return initWithImageAndType("Tile_ground.png", kTypeGround);
}

void GroundObject::fall() {
    if (getBody()) getBody()->SetType(b2_dynamicBody);
}
