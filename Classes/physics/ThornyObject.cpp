/*
 * Sets the object up as thorny, without a picture.
 */
#include "physics/ThornyObject.h"

bool ThornyObject::init() {
    return initWithImageAndType(nullptr, kTypeThorny);
}
