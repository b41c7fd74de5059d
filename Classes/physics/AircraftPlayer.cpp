/*
 * Turns the player's direction and jump commands into flight and shots. update reads the commands
 * on each call, and every movement goes through fly, which sets the body's velocity. Shots are
 * limited by a clock of the aircraft's own, advanced by a timer that init starts.
 */
#include "physics/AircraftPlayer.h"

#include "app/AudioManager.h"
#include "physics/BulletObject.h"

namespace {
const char* const kNormalImage = "Aircraft_normal.png";
const char* const kDeadImage = "Aircraft_dead.png";
const char* const kBulletImage = "RoundBullet.png";
const char* const kShotSound = "Audio_lazer.mp3";
}  // namespace

bool AircraftPlayer::init() {
    if (!Player::init()) return false;
    initWithFile(kNormalImage);
    AudioManager::getSharedInstance()->preloadEffect(kShotSound);
    // The clock only moves while the aircraft is in the running scene.
    schedule(schedule_selector(AircraftPlayer::caculateTime), kClockInterval);
    return true;
}

void AircraftPlayer::caculateTime(float dt) {
    clock_ += dt;
}

void AircraftPlayer::update() {
    if (isDead() || !isControlEnabled()) return;
    if (getJumpCommand() == 1) jump();
    if (getDirection() == kDirectionLeft) {
        moveLeft();
    } else if (getDirection() == kDirectionRight) {
        moveRight();
    } else {
        // No direction means zero velocity, so the aircraft stops at once instead of coasting.
        idle(false);
    }
}

void AircraftPlayer::fly(const b2Vec2& velocity) {
    if (!getBody() || getBody()->GetType() == b2_staticBody) return;
    setVelocity(velocity);
}

void AircraftPlayer::moveLeft() {
    fly(b2Vec2(-kFlySpeed, 0));
}

void AircraftPlayer::moveRight() {
    fly(b2Vec2(kFlySpeed, 0));
}

void AircraftPlayer::idle(bool) {
    fly(b2Vec2_zero);
}

void AircraftPlayer::jump() {
    // Both times start at 0, so even the first shot waits until the clock has passed 0.4 at the
    // default interval.
    if (!(clock_ - lastShotTime_ > shotInterval_)) return;
    // Tested before the time is stored, so a missing array does not use up the interval.
    if (!getChipArray()) return;
    lastShotTime_ = clock_;
    fire(getChipArray());
}

void AircraftPlayer::fire(GameObjectArray* bullets) {
    if (!getWorld()) return;
    AudioManager::getSharedInstance()->playEffect(kShotSound);
    BulletObject* bullet = BulletObject::create();
    bullet->initWithFile(kBulletImage);
    bullet->setPosition(getPosition());
    bullet->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    // The velocity needs the body made in the line above.
    bullet->getBody()->SetLinearVelocity(b2Vec2(0, kBulletSpeed));
    if (getParent()) getParent()->addChild(bullet, kBulletZOrder);
    if (bullets) bullets->addObject(bullet);
}

void AircraftPlayer::dead() {
    setJumpCommand(0);
    setDirection(kDirectionNone);
    setDead(true);
    // fly does not look at the dead flag, so this still stops the body.
    idle(false);
    initWithFile(kDeadImage);
}
