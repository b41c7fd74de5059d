/*
 * Sets up the goal object as a win-type game object without an image of its own.
 */
#include "physics/WinObject.h"

bool WinObject::init() {
    return initWithImageAndType(nullptr, kTypeWin);
}
