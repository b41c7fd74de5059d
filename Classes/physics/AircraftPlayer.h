#pragma once

#include "physics/Player.h"

// The hero as a small aircraft ("Aircraft_normal.png"): flies left and right at 10 m/s in a
// world without gravity and shoots upwards with the jump button. Its bullets go into the
// chip array (the stage's props array); without one it cannot shoot.
class AircraftPlayer : public Player {
public:
    ENG_CREATE(AircraftPlayer)

    // Jump command shoots, direction command flies; nothing when dead or control disabled.
    void update() override;
    // Shoots when more than the shot interval has passed on the aircraft's clock.
    void jump() override;
    void idle(bool force) override;
    void moveLeft() override;
    void moveRight() override;
    // Stops and shows "Aircraft_dead.png"; commands are ignored from now on.
    void dead() override;
    int getBodyType() const override { return b2_dynamicBody; }

    // One "RoundBullet.png" bullet rising at 10 m/s from the aircraft, added to the parent
    // and to bullets. Call outside the world step.
    void fire(GameObjectArray* bullets);
    // The clock's timer (every 0.1 s): adds the elapsed time.
    void caculateTime(float dt);

    double getClock() const { return clock_; }
    double getLastShotTime() const { return lastShotTime_; }
    float getShotInterval() const { return shotInterval_; }
    void setShotInterval(float seconds) { shotInterval_ = seconds; }

    static constexpr float kClockInterval = 0.1f;
    static constexpr float kFlySpeed = 10.0f;
    static constexpr float kBulletSpeed = 10.0f;
    static constexpr int kBulletZOrder = 11;

protected:
    bool init() override;
    // The body's velocity, unless it is static.
    void fly(const b2Vec2& velocity);

private:
    double clock_ = 0;
    double lastShotTime_ = 0;
    float shotInterval_ = 0.4f;
};
