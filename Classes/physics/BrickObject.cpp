/*
 * Gives the brick its fixed picture and object type.
 */
#include "physics/BrickObject.h"

bool BrickObject::init() {
    return initWithImageAndType("Brick.png", kTypeBrick);
}
