/*
 * Flies plain, lane-hopping and diagonal aircraft in a world without gravity and checks how shots,
 * hops, turns and wrecks follow the pad. addAircraft builds an aircraft and lists it in
 * aircrafts_; fly then runs the scene frame by frame and, after each frame, drives the listed
 * aircraft. Tests set a direction or jump command first and call fly to let it take effect.
 * Bullets land in props_ and sounds are counted with played, so a test can tell a shot from a mere
 * command.
 */
#include "PhysicsTest.h"
#include "physics/AircraftPlayer.h"
#include "physics/B2Tool.h"
#include "physics/BulletObject.h"
#include "physics/DiagAircraftPlayer.h"
#include "physics/PhaseAircraftPlayer.h"

namespace {

// Aircraft fly in a world without gravity, built the way their stages build them.
class AircraftTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Done after the base SetUp, which has to provide world_ first. With gravity, exact
        // velocities such as (10, 0) would not hold.
        world_->SetGravity(b2Vec2_zero);
    }
    // The centre is in metres. At 24 points to the metre the 48-point size makes an aircraft 2 m
    // wide and high. Without a bullet array it has nowhere to put its shots.
    template <class T>
    T* addAircraft(const b2Vec2& centre, bool withBulletArray = true) {
        T* aircraft = T::create();
        aircraft->setContentSize(eng::Size(48, 48));
        aircraft->setPosition(B2Tool::toPoints(centre));
        aircraft->createBox2dObjectWithPolyShape(world_, -1, -1);
        if (withBulletArray) aircraft->setChipArray(props_);
        scene_->addChild(aircraft, 11);
        aircrafts_.push_back(aircraft);
        return aircraft;
    }
    // The stage layer drives its hero after the world step.
    void fly(int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            for (AircraftPlayer* aircraft : aircrafts_) {
                aircraft->updatePostion(true);
                aircraft->update();
            }
        }
    }
    // Wrecked aircraft stay in the list, so fly goes on driving them; the wreck test relies on
    // this.
    std::vector<AircraftPlayer*> aircrafts_;
};

TEST_F(AircraftTest, HeldJumpShootsOncePerIntervalOfTheClock) {
    AircraftPlayer* aircraft = addAircraft<AircraftPlayer>(b2Vec2(10, 3));
    aircraft->setJumpCommand(1);
    std::vector<double> shotClocks;
    for (int i = 0; i < 150; ++i) {
        // A count that grows during a single frame dates the shot to that frame's clock.
        size_t before = props_->count();
        fly(1);
        if (props_->count() > before) shotClocks.push_back(aircraft->getClock());
    }
    // With the first shot by 0.5 and gaps under 0.55, the fourth comes by 2.15, well inside the
    // 2.5 seconds of 150 frames. The assertion also guards the index reads below.
    ASSERT_GE(shotClocks.size(), 4u);
    EXPECT_GT(shotClocks[0], 0.4);
    EXPECT_LE(shotClocks[0], 0.5 + 1e-6);
    for (size_t i = 1; i < shotClocks.size(); ++i) {
        double gap = shotClocks[i] - shotClocks[i - 1];
        EXPECT_GT(gap, 0.35) << "shot " << i;
        EXPECT_LT(gap, 0.55) << "shot " << i;
    }
    EXPECT_EQ(played("Audio_lazer.mp3"), int(shotClocks.size()));
    BulletObject* bullet = dynamic_cast<BulletObject*>(props_->objectAtIndex(0));
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->getBody()->GetLinearVelocity(), b2Vec2(0, 10));
    EXPECT_EQ(bullet->getParent(), scene_);
    EXPECT_EQ(bullet->getZOrder(), AircraftPlayer::kBulletZOrder);
}

TEST_F(AircraftTest, BulletsRiseFromWhereTheAircraftWas) {
    AircraftPlayer* aircraft = addAircraft<AircraftPlayer>(b2Vec2(10, 3));
    aircraft->setDirection(Player::kDirectionRight);
    fly(60);
    EXPECT_EQ(aircraft->getBody()->GetLinearVelocity(), b2Vec2(10, 0));
    b2Vec2 fired = aircraft->getBody()->GetPosition();
    aircraft->fire(props_);
    BulletObject* bullet = static_cast<BulletObject*>(props_->objectAtIndex(0));
    // The start is compared with the sprite's position, not with that of the body.
    EXPECT_EQ(bullet->getBody()->GetPosition(), B2Tool::toMeters(aircraft->getPosition()));
    fly(30);
    // In 30 frames, half a second, the aircraft flies 5 m to the right at 10 m/s. The bullet keeps
    // its x, so it ends 5 m behind, and it climbs 5 m at the same speed.
    EXPECT_NEAR(bullet->getBody()->GetPosition().x, aircraft->getPositionX() / PTM_RATIO - 5, 0.1);
    EXPECT_NEAR(bullet->getBody()->GetPosition().y, fired.y + 5, 0.1);
}

TEST_F(AircraftTest, WithoutABulletArrayThereIsNoShot) {
    AircraftPlayer* aircraft = addAircraft<AircraftPlayer>(b2Vec2(10, 3), false);
    aircraft->setJumpCommand(1);
    // Two seconds of held jump, time enough for several shots if there were an array.
    fly(120);
    EXPECT_EQ(played("Audio_lazer.mp3"), 0);
}

TEST_F(AircraftTest, LaneHopsStopAtTheEdges) {
    struct Case {
        float x;
        int direction;
        float expected;
    };
    // A hop is 2 m. From 23.5 it lands on 25.5, but from 25.5 it would land on 27.5 and is
    // refused. On the left 10.5 reaches 8.5, while 10.0 stays put, as 8.0 would be too far.
    const Case cases[] = {{23.5f, Player::kDirectionRight, 25.5f},
                          {25.5f, Player::kDirectionRight, 25.5f},
                          {10.5f, Player::kDirectionLeft, 8.5f},
                          {10.0f, Player::kDirectionLeft, 10.0f}};
    float y = 0;
    for (const Case& c : cases) {
        sounds_.clear();
        // Earlier aircraft remain in the world, so each new one starts 3 m higher, clear of the 2
        // m body below.
        y += 3;
        PhaseAircraftPlayer* aircraft = addAircraft<PhaseAircraftPlayer>(b2Vec2(c.x, y));
        fly(24);  // the clock passes the hop interval
        aircraft->setDirection(c.direction);
        fly(1);
        aircraft->setDirection(Player::kDirectionNone);
        fly(1);
        EXPECT_FLOAT_EQ(aircraft->getBody()->GetPosition().x, c.expected) << "from " << c.x;
        // A refused hop must be silent as well as motionless.
        EXPECT_EQ(played("Audio_jump.mp3"), c.expected != c.x ? 1 : 0) << "from " << c.x;
        aircraft->dead();
    }
}

TEST_F(AircraftTest, PressesCloserThanTheHopIntervalHopOnce) {
    PhaseAircraftPlayer* aircraft = addAircraft<PhaseAircraftPlayer>(b2Vec2(12, 3));
    fly(24);
    // The second press comes 12 frames, 0.2 s, after the first. Were it accepted too, the aircraft
    // would stand at 16 and not at 14.
    for (int press = 0; press < 2; ++press) {
        aircraft->setDirection(Player::kDirectionRight);
        fly(1);
        aircraft->setDirection(Player::kDirectionNone);
        fly(11);
    }
    EXPECT_FLOAT_EQ(aircraft->getBody()->GetPosition().x, 14);
    // Held, it hops on lane by lane, every three or four ticks of its clock.
    aircraft->setDirection(Player::kDirectionRight);
    fly(60);
    // From 14, three or four hops of 2 m in one second end at 20 or 22.
    EXPECT_GE(aircraft->getBody()->GetPosition().x, 20);
    EXPECT_LE(aircraft->getBody()->GetPosition().x, 22);
}

TEST_F(AircraftTest, DiagonalFlightTurnsOncePerPress) {
    DiagAircraftPlayer* aircraft = addAircraft<DiagAircraftPlayer>(b2Vec2(5, 10));
    aircraft->refreshSpeedAndHead();
    EXPECT_EQ(aircraft->getBody()->GetLinearVelocity(), b2Vec2(5, 5));
    EXPECT_FLOAT_EQ(aircraft->getRotation(), 45);
    // The direction stays held for all ten frames. A second turn would set it climbing again, so
    // the downward velocity proves there was just one.
    aircraft->setDirection(Player::kDirectionLeft);
    aircraft->setJumpCommand(1);
    fly(10);
    EXPECT_EQ(aircraft->getJumpCommand(), 0);
    EXPECT_FALSE(aircraft->isClimbing());
    EXPECT_EQ(aircraft->getBody()->GetLinearVelocity(), b2Vec2(5, -5));
    EXPECT_FLOAT_EQ(aircraft->getRotation(), 135);
    EXPECT_EQ(played("Audio_lazer.mp3"), 0);
}

TEST_F(AircraftTest, WreckedAircraftIgnoreThePad) {
    AircraftPlayer* plain = addAircraft<AircraftPlayer>(b2Vec2(10, 3));
    PhaseAircraftPlayer* phase = addAircraft<PhaseAircraftPlayer>(b2Vec2(14, 6));
    DiagAircraftPlayer* diag = addAircraft<DiagAircraftPlayer>(b2Vec2(18, 9));
    diag->refreshSpeedAndHead();
    plain->setDirection(Player::kDirectionRight);
    // Gets the plain aircraft moving, so that its wreck has to lose a real speed.
    fly(30);
    for (AircraftPlayer* aircraft : aircrafts_) aircraft->dead();
    std::vector<b2Vec2> wrecks;
    for (AircraftPlayer* aircraft : aircrafts_) {
        EXPECT_EQ(aircraft->getImageName(), "Aircraft_dead.png");
        // Taken after dead() and before the next frame, so any later drift shows up.
        wrecks.push_back(aircraft->getBody()->GetPosition());
        aircraft->setDirection(Player::kDirectionRight);
        aircraft->setJumpCommand(1);
    }
    fly(60);
    for (size_t i = 0; i < aircrafts_.size(); ++i)
        EXPECT_EQ(aircrafts_[i]->getBody()->GetPosition(), wrecks[i]) << "aircraft " << i;
    EXPECT_EQ(props_->count(), 0u);
    EXPECT_EQ(phase->getBody()->GetLinearVelocity(), b2Vec2_zero);
}

}  // namespace
