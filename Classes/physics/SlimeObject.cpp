/*
 * Walking is a flag that each update turns back into a fixed leftward velocity, so a bump slows
 * the slime only until the next update.
 */
#include "physics/SlimeObject.h"

#include "physics/Player.h"

bool SlimeObject::init() {
    if (!Creature::init()) return false;
    setType(kTypeSlime);
    setAirState(1);
    return true;
}

void SlimeObject::moveLeft() {
    if (!getBody()) return;
    walking_ = true;
    keepWalking();
}

void SlimeObject::update() {
    // The base update may remove the body, so it is checked again before walking on.
    GameObject::update();
    if (walking_ && getBody() && getBody()->GetType() != b2_staticBody) keepWalking();
}

void SlimeObject::keepWalking() {
    b2Body* body = getBody();
    body->SetLinearVelocity(b2Vec2(-kWalkSpeed, body->GetLinearVelocity().y));
    body->SetAwake(true);
}

void SlimeObject::jump() {
    if (getAirState() != 0 || !getBody()) return;
    b2Body* body = getBody();
    body->SetLinearVelocity(b2Vec2(body->GetLinearVelocity().x, Player::kJumpSpeed));
    body->SetAwake(true);
    setAirState(1);
}
