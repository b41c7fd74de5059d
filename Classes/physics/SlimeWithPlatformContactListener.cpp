#include "physics/SlimeWithPlatformContactListener.h"

#include "physics/Player.h"
#include "physics/SlimeObject.h"

namespace {

constexpr int kChipType = 1;
constexpr int kBulletType = 9;
constexpr int kSlimeType = 13;

bool isSlime(int type) {
    return type == kSlimeType;
}

}  // namespace

void SlimeWithPlatformContactListener::BeginContact(b2Contact* contact) {
    Sides sides = findSides(contact, isSlime);
    auto* slime = dynamic_cast<Creature*>(sides.self);
    if (!slime || GameObject::typeOf(sides.other) == kChipType || !sides.other->isVisible()) return;
    if (orientedNormal(contact, sides.selfIsA).y < 0 && slime->getAirState() == 1) {
        slime->getObjectOnFoot()->addObject(sides.other);
        slime->setAirState(0);
    }
}

void SlimeWithPlatformContactListener::EndContact(b2Contact* contact) {
    Sides sides = findSides(contact, isSlime);
    auto* slime = dynamic_cast<Creature*>(sides.self);
    if (!slime || GameObject::typeOf(sides.other) == kChipType || !sides.other->isVisible()) return;
    if (orientedNormal(contact, sides.selfIsA).y < 0) slime->getObjectOnFoot()->removeObject(sides.other);
}

void SlimeWithPlatformContactListener::PreSolve(b2Contact* contact, const b2Manifold*) {
    Sides sides = findSides(contact, isSlime);
    if (!sides.found) return;
    int otherType = GameObject::typeOf(sides.other);
    if (otherType == Player::kPlayerType || otherType == kBulletType || !sides.other->isVisible())
        contact->SetEnabled(false);
}
