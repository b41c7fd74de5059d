/*
 * Each move command becomes an instant lane change of the body, with separate hop times for left
 * and right.
 */
#include "physics/PhaseAircraftPlayer.h"

#include "app/AudioManager.h"

void PhaseAircraftPlayer::moveLeft() {
    b2Body* body = getBody();
    hop(lastLeftHopTime_, -kLaneWidth, body && body->GetPosition().x > kLeftmostStart);
}

void PhaseAircraftPlayer::moveRight() {
    b2Body* body = getBody();
    // From x = 23.9 a hop ends at 25.9; a missing body counts as not allowed.
    hop(lastRightHopTime_, kLaneWidth, body && body->GetPosition().x < kRightmostStart);
}

void PhaseAircraftPlayer::hop(double& lastHopTime, float dx, bool allowed) {
    if (!(getClock() - lastHopTime > kHopInterval)) return;
    lastHopTime = getClock();
    if (!allowed) return;
    AudioManager::getSharedInstance()->playEffect("Audio_jump.mp3");
    b2Body* body = getBody();
    body->SetTransform(body->GetPosition() + b2Vec2(dx, 0), 0);
}
