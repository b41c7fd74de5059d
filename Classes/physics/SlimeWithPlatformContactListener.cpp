/*
 * Tracks when slimes land and leave the ground, and lets them pass through some objects. Begin and
 * end share one filter for possible ground, while pre-solve works on its own and switches contacts
 * off.
 */
#include "physics/SlimeWithPlatformContactListener.h"

#include "physics/Player.h"
#include "physics/SlimeObject.h"

namespace {

bool isSlime(int type) {
    return type == GameObject::kTypeSlime;
}

}  // namespace

Creature* SlimeWithPlatformContactListener::slimeOnGround(const Sides& sides) {
    auto* slime = dynamic_cast<Creature*>(sides.self);
    if (!slime || GameObject::typeOf(sides.other) == GameObject::kTypeChip || !sides.other->isVisible())
        return nullptr;
    return slime;
}

void SlimeWithPlatformContactListener::BeginContact(b2Contact* contact) {
    Sides sides = findSides(contact, isSlime);
    Creature* slime = slimeOnGround(sides);
    if (!slime) return;
    // Ground is below the slime when the normal's y is negative. With air state 0, as when walking
    // from one block onto the next, the new block is not recorded.
    if (orientedNormal(contact, sides.selfIsA).y < 0 && slime->getAirState() == 1) {
        slime->getObjectOnFoot()->addObject(sides.other);
        slime->setAirState(0);
    }
}

void SlimeWithPlatformContactListener::EndContact(b2Contact* contact) {
    Sides sides = findSides(contact, isSlime);
    Creature* slime = slimeOnGround(sides);
    if (!slime) return;
    if (orientedNormal(contact, sides.selfIsA).y < 0) slime->getObjectOnFoot()->removeObject(sides.other);
}

void SlimeWithPlatformContactListener::PreSolve(b2Contact* contact, const b2Manifold*) {
    Sides sides = findSides(contact, isSlime);
    if (!sides.found) return;
    int otherType = GameObject::typeOf(sides.other);
    if (otherType == GameObject::kTypePlayer || otherType == GameObject::kTypeBullet ||
        !sides.other->isVisible())
        contact->SetEnabled(false);
}
