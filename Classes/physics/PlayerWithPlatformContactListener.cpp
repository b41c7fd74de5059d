/*
 * Decides from the contact normal and the hero's vertical speed what he stands on, which is what
 * lets Player::jump() take off.
 */
#include "physics/PlayerWithPlatformContactListener.h"

#include "physics/Player.h"

namespace {

bool isPlayer(int type) {
    return type == GameObject::kTypePlayer;
}

}  // namespace

void PlayerWithPlatformContactListener::BeginContact(b2Contact* contact) {
    Sides sides = findSides(contact, isPlayer);
    auto* player = dynamic_cast<Player*>(sides.self);
    if (!player || GameObject::typeOf(sides.other) == GameObject::kTypeChip) return;
    // The normal points from the hero to the other object, so a negative y means it lies below
    // him.
    float ny = orientedNormal(contact, sides.selfIsA).y;
    float vy = player->getBody()->GetLinearVelocity().y;
    bool lands = ny < 0 && vy <= 0 && sides.other->isVisible() && !sides.otherFixture->IsSensor();
    if (!lands) return;
    player->getObjectOnFoot()->addObject(sides.other);
    if (player->getAirState() == 1) {
        player->setAirState(0);
        player->idle(true);
    }
}

void PlayerWithPlatformContactListener::EndContact(b2Contact* contact) {
    Sides sides = findSides(contact, isPlayer);
    auto* player = dynamic_cast<Player*>(sides.self);
    if (!player || GameObject::typeOf(sides.other) == GameObject::kTypeChip || !sides.other->isVisible())
        return;
    // The normal is not tested here, so the object is dropped whichever side the touch ended on.
    player->getObjectOnFoot()->removeObject(sides.other);
}
