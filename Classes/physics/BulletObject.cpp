/*
 * Sets the bullet's object type and leaves its picture open.
 */
#include "physics/BulletObject.h"

bool BulletObject::init() {
    return initWithImageAndType(nullptr, kTypeBullet);
}
