/*
 * Checks how the hero moves and which picture he shows, on a real Box2D floor: landing, walking,
 * jumping, idling, dying and being carried. Set-up waits until he has landed, so a test starts
 * with him at rest. Tests give him a direction or jump command as the pad would, advance frames,
 * and compare body velocity, displayed frame and recorded sounds. Distances convert at 24 points
 * to the metre.
 */
#include <set>

#include "PhysicsTest.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "physics/B2Tool.h"
#include "physics/JumpListener.h"
#include "physics/Player.h"
#include "physics/SlimeObject.h"

namespace {

// A hero standing on a floor of map tiles whose top is at y 96.
class PlayerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ground_ = addGround(0, 96, 30);
        hero_ = addPlayer(eng::Vec2(96, 96));
        // Waits on the air state instead of a fixed time. If he has not landed within 60 frames,
        // the set-up fails here and the test body is not run.
        ASSERT_TRUE(framesUntil([&] { return hero_->getAirState() == 0; }, 60)) << "never landed";
        // A few more frames let the landing settle into the idle pose.
        frames(5);
    }
    // The hero here is 48 points tall, so his feet are 24 below his centre, unlike the 44-point
    // hero of the stage tests.
    float feet() const { return hero_->getPositionY() - 24; }
    b2Vec2 velocity() const { return hero_->getBody()->GetLinearVelocity(); }
    bool shows(const char* frame) const {
        return hero_->isFrameDisplayed(eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame));
    }

    std::vector<GameObject*> ground_;
    Player* hero_ = nullptr;
};

class JumpCounter : public JumpListener {
public:
    void playerJumped() override { ++count; }
    int count = 0;
};

TEST_F(PlayerTest, LandsOnTheFloorInTheIdlePose) {
    EXPECT_NEAR(feet(), 96, 1);
    EXPECT_FALSE(hero_->getObjectOnFoot()->empty());
    EXPECT_TRUE(shows("Hero_idle_right.png"));
}

// With friction on the hero, every frame sets the walking speed again; the walk cycle
// must go on all the same.
TEST_F(PlayerTest, WalksAtSevenMetresPerSecondThroughTheWholeCycle) {
    hero_->setDirection(Player::kDirectionRight);
    float start = hero_->getPositionX();
    // Collects the walk frames seen over a second. If the walk action were started again every
    // frame, it would never get past its first picture.
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        EXPECT_EQ(velocity().x, 7.0f);
        if (shows("Hero_walk_right_1.png")) seen.insert("1");
        if (shows("Hero_walk_right_2.png")) seen.insert("2");
    }
    EXPECT_EQ(seen.size(), 2u) << "the walk cycle stuck on one frame";
    // Ground friction takes a little off during each step.
    EXPECT_NEAR(hero_->getPositionX() - start, 164, 4);

    hero_->setDirection(Player::kDirectionLeft);
    frames(2);
    EXPECT_EQ(velocity().x, -7.0f);
    EXPECT_FALSE(hero_->isFacingRight());
    EXPECT_TRUE(shows("Hero_walk_left_1.png"));
}

TEST_F(PlayerTest, JumpRisesAbout180PointsWithOneSound) {
    JumpCounter listener;
    hero_->setJumpListener(&listener);
    float ground = feet();
    hero_->setJumpCommand(1);
    frames(1);
    EXPECT_FLOAT_EQ(velocity().y, Player::kJumpSpeed);
    EXPECT_EQ(hero_->getAirState(), 1);
    EXPECT_TRUE(shows("Hero_jump_right.png"));
    float top = ground;
    // Hold the button until just before he is back on the floor.
    for (int i = 0; i < 60 && velocity().y > -20; ++i) {
        frames(1);
        top = std::max(top, feet());
    }
    EXPECT_NEAR(top - ground, 180, 10);
    // The button has been held all the way, so one sound means that holding it does not start
    // another jump in mid-air.
    EXPECT_EQ(played("Audio_jump.mp3"), 1);
    EXPECT_EQ(listener.count, 1);
    // Held on landing, the button takes him up again.
    ASSERT_TRUE(framesUntil([&] { return played("Audio_jump.mp3") == 2; }, 30));
}

TEST_F(PlayerTest, CannotJumpWithNothingUnderfoot) {
    // Emptied by hand with no frame run afterwards, so the air state still says he is standing.
    // Only the empty list can refuse the jump.
    hero_->getObjectOnFoot()->removeAllObjects();
    ASSERT_EQ(hero_->getAirState(), 0);
    hero_->jump();
    EXPECT_EQ(hero_->getAirState(), 0);
    EXPECT_EQ(played("Audio_jump.mp3"), 0);
}

TEST_F(PlayerTest, ReleasingTheDirectionInTheAirStopsAtOnce) {
    hero_->setDirection(Player::kDirectionRight);
    hero_->setJumpCommand(1);
    frames(1);
    // Letting go of the button after one frame does not end the jump: ten frames later he is still
    // rising.
    hero_->setJumpCommand(0);
    frames(10);
    EXPECT_EQ(velocity().x, 7.0f);
    hero_->setDirection(Player::kDirectionNone);
    frames(1);
    EXPECT_EQ(velocity().x, 0);
    EXPECT_GT(velocity().y, 0);
    EXPECT_TRUE(shows("Hero_jump_right.png"));
}

TEST_F(PlayerTest, IdlePoseIsAppliedOnceUnlessForced) {
    // Removes the running pose action, so that any action found later must have been started by
    // the hero's own update.
    hero_->stopAllActions();
    frames(2);
    EXPECT_EQ(hero_->getNumberOfRunningActions(), 0u) << "idle(false) must not apply the pose again";
    hero_->idle(true);
    EXPECT_EQ(hero_->getNumberOfRunningActions(), 1u);
}

TEST_F(PlayerTest, DeadHeroIgnoresThePad) {
    hero_->setDirection(Player::kDirectionLeft);
    frames(3);
    hero_->dead();
    EXPECT_TRUE(shows("Hero_cry_left.png"));
    float x = hero_->getPositionX();
    hero_->setDirection(Player::kDirectionRight);
    hero_->setJumpCommand(1);
    frames(30);
    EXPECT_NEAR(hero_->getPositionX(), x, 0.5);
    EXPECT_EQ(played("Audio_jump.mp3"), 0);
    // Still the left-facing picture although the pad now says right, so the direction is ignored
    // for the pose as well as for movement.
    EXPECT_TRUE(shows("Hero_cry_left.png"));
}

// Friction is what lets a moving ride carry a hero who stands still on it.
TEST_F(PlayerTest, MovingRideCarriesTheHero) {
    GameObject* ride = addObject<GameObject>(eng::Vec2(400, 200), eng::Size(96, 24));
    ride->getBody()->SetType(b2_kinematicBody);
    // Places him exactly on top of the ride: 200 + 12 for half its height + 24 for half of his =
    // 236.
    hero_->getBody()->SetTransform(B2Tool::toMeters(eng::Vec2(400, 236)), 0);
    ASSERT_TRUE(framesUntil([&] { return hero_->getObjectOnFoot()->containsObject(ride); }, 30));
    float offset = hero_->getPositionX() - ride->getPositionX();
    ride->getBody()->SetLinearVelocity(b2Vec2(3, 0));
    frames(60);
    // The ride moves 3 * 24 = 72 points in these 60 frames. Without friction he would stay behind
    // by about that much, far beyond the 6 allowed.
    EXPECT_NEAR(hero_->getPositionX() - ride->getPositionX(), offset, 6);
}

TEST_F(PlayerTest, SlimeWalksOnThroughABox) {
    SlimeObject* slime = addObject<SlimeObject>(eng::Vec2(600, 120), eng::Size(48, 48));
    // No friction on either body, so the floor slows neither the slime nor the box it pushes.
    slime->setFriction(0);
    GameObject* box = addObject<GameObject>(eng::Vec2(500, 108), eng::Size(24, 24));
    box->getBody()->SetType(b2_dynamicBody);
    box->setFriction(0);
    slime->moveLeft();
    frames(90);
    // Either they are in contact now or the box has been pushed at least 50 points. Without this
    // check, the unchanged speed below could simply mean they never met.
    EXPECT_TRUE(touching(slime->getBody(), box->getBody()) || box->getPositionX() < 450) << "they met";
    EXPECT_FLOAT_EQ(slime->getBody()->GetLinearVelocity().x, -SlimeObject::kWalkSpeed);
    float x = slime->getPositionX();
    frames(30);
    // Checks actual progress as well, since a body held in place can still have its velocity set
    // every frame.
    EXPECT_LT(slime->getPositionX(), x - 20);
}

}  // namespace
