#include "physics/PlayerWithPlatformContactListener.h"

#include "physics/B2Tool.h"
#include "physics/Player.h"

namespace {

bool isPlayer(int type) {
    return type == GameObject::kTypePlayer;
}

// The hero in a contact, also when the other body shows no sprite (the map's boxes and side
// walls, which no other rule looks at); heroIsA tells his fixture.
Player* heroIn(b2Contact* contact, bool& heroIsA) {
    for (bool a : {true, false}) {
        b2Fixture* fixture = a ? contact->GetFixtureA() : contact->GetFixtureB();
        auto* hero = dynamic_cast<Player*>(B2Tool::getSpriteOfBody(fixture->GetBody()));
        if (hero) {
            heroIsA = a;
            return hero;
        }
    }
    return nullptr;
}

}  // namespace

bool PlayerWithPlatformContactListener::isGround(const Sides& sides, b2Vec2 normal, float riseSpeed) {
    return normal.y < kGroundNormalY && riseSpeed <= 0 && sides.other->isVisible() &&
           !sides.otherFixture->IsSensor();
}

void PlayerWithPlatformContactListener::endJump(Player* player) {
    if (player->getAirState() == 1) {
        player->setAirState(0);
        player->idle(true);
    }
}

void PlayerWithPlatformContactListener::BeginContact(b2Contact* contact) {
    Sides sides = findSides(contact, isPlayer);
    auto* player = dynamic_cast<Player*>(sides.self);
    if (!player || GameObject::typeOf(sides.other) == GameObject::kTypeChip) return;
    const float vy = player->getBody()->GetLinearVelocity().y;
    if (!isGround(sides, orientedNormal(contact, sides.selfIsA), vy)) return;
    player->getObjectOnFoot()->addObject(sides.other);
    endJump(player);
}

void PlayerWithPlatformContactListener::EndContact(b2Contact* contact) {
    Sides sides = findSides(contact, isPlayer);
    auto* player = dynamic_cast<Player*>(sides.self);
    if (!player || GameObject::typeOf(sides.other) == GameObject::kTypeChip || !sides.other->isVisible())
        return;
    // The normal is not tested here, so the object is dropped whichever side the touch ended on.
    player->getObjectOnFoot()->removeObject(sides.other);
}

void PlayerWithPlatformContactListener::PreSolve(b2Contact* contact, const b2Manifold*) {
    bool heroIsA = false;
    Player* player = heroIn(contact, heroIsA);
    if (!player) return;
    const b2Vec2 normal = orientedNormal(contact, heroIsA);
    // Boxes have friction 100 so that what stands on them goes along with them. On a wall or
    // a ceiling it would only hold him, and under a walker on level ground, whose speed is set
    // every frame, only drag; a foot caught on a ledge's corner keeps it and climbs over.
    const bool underFeet = normal.y < kGroundNormalY;
    const bool level = normal.y < kLevelNormalY;
    if (underFeet && !(level && player->isWalking())) {
        contact->ResetFriction();
    } else {
        contact->SetFriction(0);
    }
    Sides sides = findSides(contact, isPlayer);
    if (!sides.found || GameObject::typeOf(sides.other) == GameObject::kTypeChip) return;
    // A touch that began on a side turns into ground when he comes down on the top of the
    // same box, and a jump that never left the ground ends on it: both land here, since no
    // new touch begins.
    const b2Body* ground = sides.otherFixture->GetBody();
    const float riseSpeed = player->getBody()->GetLinearVelocity().y - ground->GetLinearVelocity().y;
    if (!isGround(sides, normal, riseSpeed)) return;
    SpriteArray* onFoot = player->getObjectOnFoot();
    if (!onFoot->containsObject(sides.other)) onFoot->addObject(sides.other);
    endJump(player);
}
