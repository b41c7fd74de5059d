/*
 * Turns each jump command into a flipped heading, then writes that heading out as rotation and
 * velocity.
 */
#include "physics/DiagAircraftPlayer.h"

namespace {
constexpr float kClimbRotation = 45.0f;
constexpr float kDiveRotation = 135.0f;
}  // namespace

void DiagAircraftPlayer::update() {
    if (isDead() || !isControlEnabled() || getJumpCommand() != 1) return;
    jump();
    // One press, one turn: the stage sets the command again on the next press.
    setJumpCommand(0);
    setIdleShown(false);
}

void DiagAircraftPlayer::jump() {
    climbing_ = !climbing_;
    refreshSpeedAndHead();
}

void DiagAircraftPlayer::refreshSpeedAndHead() {
    setRotation(climbing_ ? kClimbRotation : kDiveRotation);
    // Before a body exists only the rotation changes, so the call has to be repeated once the body
    // is made.
    if (getBody()) setVelocity(b2Vec2(kDiagSpeed, climbing_ ? kDiagSpeed : -kDiagSpeed));
}

// Idle and arrow calls stay empty so they cannot disturb the constant flight velocity.
void DiagAircraftPlayer::idle(bool) {}

void DiagAircraftPlayer::moveLeft() {}

void DiagAircraftPlayer::moveRight() {}

void DiagAircraftPlayer::dead() {
    AircraftPlayer::dead();
    setVelocity(b2Vec2_zero);
}
