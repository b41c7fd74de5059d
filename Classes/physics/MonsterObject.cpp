/*
 * Passes a null image, so a monster starts with only its type.
 */
#include "physics/MonsterObject.h"

bool MonsterObject::init() {
    return initWithImageAndType(nullptr, kTypeMonster);
}
