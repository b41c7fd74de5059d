/*
 * Turns the contact between a slime and a visible bullet back on before Box2D solves it; other
 * contacts, hidden bullets included, keep the state earlier listeners gave them.
 */
#include "stages/MissilePushesSlimesListener.h"

#include "engine/Sprite.h"
#include "physics/GameObject.h"

namespace {

bool isSlime(int type) {
    return type == GameObject::kTypeSlime;
}

}  // namespace

void MissilePushesSlimesListener::PreSolve(b2Contact* contact, const b2Manifold*) {
    Sides sides = findSides(contact, isSlime);
    if (sides.found && GameObject::typeOf(sides.other) == GameObject::kTypeBullet && sides.other->isVisible())
        contact->SetEnabled(true);
}
