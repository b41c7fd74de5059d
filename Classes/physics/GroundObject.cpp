/*
 * Builds a static ground block that drops when its body is made dynamic.
 */
#include "physics/GroundObject.h"

#include "physics/B2Tool.h"

bool GroundObject::init() {
    return initWithImageAndType("Tile_ground.png", kTypeGround);
}

void GroundObject::fall() {
    if (getBody()) B2Tool::makeDynamic(getBody());
}
