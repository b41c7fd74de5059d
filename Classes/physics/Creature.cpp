/*
 * Hands the creature a fresh on-foot array at init and drops it at destruction, both through the
 * one retaining setter.
 */
#include "physics/Creature.h"

namespace {
constexpr size_t kOnFootCapacity = 5;
}

bool Creature::init() {
    if (!GameObject::init()) return false;
    setObjectOnFoot(SpriteArray::create(kOnFootCapacity));
    return true;
}

Creature::~Creature() {
    setObjectOnFoot(nullptr);
}

void Creature::setObjectOnFoot(SpriteArray* objects) {
    eng::assignRetained(objectOnFoot_, objects);
}
