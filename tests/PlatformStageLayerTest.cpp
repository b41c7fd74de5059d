/*
 * Runs a small fixture stage on a generated tile map and checks the stage layer's rules: ground,
 * death and replay, save points, queued jobs, hidden bricks, camera, props and bullets. A test
 * writes its map and the static fixture settings first, since the stage reads them while it is
 * being built. It then places the hero directly, advances simulated frames, and reads the result
 * from live objects or from the trace events collected by the test bed. Replays go through the
 * lose overlay's callback and keep the same scene object, so counters on the scene span several
 * lives.
 */
#include <gtest/gtest.h>

#include "FixtureStageLayer.h"
#include "FixtureStageScene.h"
#include "StageTestBed.h"
#include "engine/Director.h"
#include "physics/B2Tool.h"
#include "physics/Player.h"
#include "physics/UnknownBrick.h"
#include "stage/DPadLayer.h"
#include "stage/PlatformStageLayer.h"
#include "stage/RestartLayer.h"
#include "stage/StageProbe.h"

namespace {

// A hero without pictures is an empty sprite on a 28 x 44 point body: his position is the
// body's centre, so he stands on a floor at y when his centre is 22 points above it.
constexpr float kHeroHalfHeight = 22;
// Four solid rows of 24-point tiles give 4 * 24 = 96, so this has to change together with
// floorMap().
constexpr float kFloorTop = 96;

// 40 x 20 tiles (960 x 480 points) with a floor four tiles deep.
std::vector<std::string> floorMap(int columns = 40) {
    // The first row is the top of the map: 16 empty rows and then 4 solid ones make 20 rows, or
    // 480 points at 24 points a tile.
    std::vector<std::string> rows(16, std::string(size_t(columns), '.'));
    for (int i = 0; i < 4; ++i) rows.push_back(std::string(size_t(columns), '#'));
    return rows;
}

class PlatformStageLayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        // Tests that need another map overwrite this same file before they call start(), because
        // the stage loads it by name.
        writeMap("fixture.tmx", floorMap());
    }
    FixtureStageScene* start() {
        scene = runFixtureStage();
        EXPECT_NE(scene, nullptr);
        // One frame is run so that the stage has been through an update before the test moves the
        // hero.
        steps(1);
        return scene;
    }
    // Looked up through the scene on each call, so a test that goes on after a replay does not
    // work with pointers kept from the previous life.
    PlatformStageLayer* layer() const { return scene->getPlatformStageLayer(); }
    Player* hero() const { return layer()->getPlayer(); }
    // Puts the hero's feet at (x, y).
    static void standAt(float x, float y) {
        // ASSERT_TRUE returns from the enclosing function, which must therefore be void. A failed
        // placement ends this helper but not the test that called it.
        ASSERT_TRUE(StageProbe::placeHero(eng::Vec2(x, y + kHeroHalfHeight)));
    }
    // The feet go 150 points below the map's lower edge at y 0, where there is no ground left to
    // land on.
    void dropIntoTheVoid() { standAt(300, -150); }
    // Replay, as the button on the lose overlay does it.
    void replay() { scene->getRestartLayer()->restartCallback(nullptr); }

    FixtureStageScene* scene = nullptr;
};

TEST_F(PlatformStageLayerTest, TheMapBecomesGroundTheHeroStandsOn) {
    start();
    standAt(200, kFloorTop + 2);
    seconds(0.5);
    EXPECT_NEAR(hero()->getPositionY(), kFloorTop + kHeroHalfHeight, 1.0);
    EXPECT_EQ(hero()->getAirState(), 0);
    ASSERT_FALSE(hero()->getObjectOnFoot()->empty());
    // Tiles are typed as ground and keep the stage tag nobody numbers.
    EXPECT_EQ(hero()->getObjectOnFoot()->objectAtIndex(0)->getTag(), (2 << 16) + 0xFFFF);
}

TEST_F(PlatformStageLayerTest, HardCodeBoxesAreSolidWithoutTiles) {
    writeMap("fixture.tmx", std::vector<std::string>(20, std::string(40, '.')), {eng::Rect(0, 0, 960, 48)});
    start();
    // The box's top is at 48, so the hero drops 12 points and comes to rest with his centre at 48
    // + 22 = 70.
    standAt(200, 60);
    seconds(1);
    EXPECT_NEAR(hero()->getPositionY(), 48 + kHeroHalfHeight, 1.0);
}

TEST_F(PlatformStageLayerTest, FallingOutDiesOnceAndTheIQDropsEveryLife) {
    start();
    // Each pass is one life, and the IQ on the overlay falls by 50 from one to the next. That the
    // values go on falling shows the loss carries over a replay.
    for (int expectedIQ : {200, 150, 100}) {
        const size_t deathsBefore = events("dead").size();
        dropIntoTheVoid();
        // Three seconds leave room for a second death to be recorded wrongly, well after the
        // overlay has come up.
        seconds(3);
        ASSERT_EQ(events("dead").size(), deathsBefore + 1) << "one death per life";
        const auto overlays = events("overlay");
        ASSERT_FALSE(overlays.empty());
        EXPECT_EQ(intField(overlays.back().fields, "iq"), expectedIQ);
        // Frames are counted at 60 a second, so 1.0 s is exactly 60 frames after the death event.
        EXPECT_EQ(overlays.back().frame, events("dead").back().frame + 60)
            << "the overlay follows 1.0 s later";
        EXPECT_FALSE(scene->getDPadLayer()->isTouchEnabled());
        replay();
        steps(1);
    }
    // One initialisation for the first start and one for each of the three replays.
    EXPECT_EQ(scene->inits, 4);
}

TEST_F(PlatformStageLayerTest, ReplayTappedTwiceRestartsOnce) {
    start();
    dropIntoTheVoid();
    seconds(1.5);
    replay();
    replay();
    // The first start and a single restart make 2. A second tap that also restarted would make 3.
    EXPECT_EQ(scene->inits, 2);
    EXPECT_TRUE(scene->getDPadLayer()->isTouchEnabled());
}

TEST_F(PlatformStageLayerTest, TheSaveFlagMovesTheNextStartAndIsNotPlacedAgain) {
    FixtureStageLayer::config.saveFlag = eng::Vec2(480, kFloorTop);
    start();
    ASSERT_EQ(layer()->getPropsArray()->count(), 1u);
    // The hero stands 20 points to the right of the flag, close enough to touch it. The saved
    // point must be the flag's position and not his own.
    standAt(500, kFloorTop);
    seconds(0.2);
    EXPECT_EQ(scene->getSavePoint(), eng::Vec2(480, kFloorTop));
    dropIntoTheVoid();
    seconds(1.5);
    replay();
    // Compared before any frame runs, so physics has not moved him yet. The saved point is used
    // unchanged as his position, without adding the half height.
    EXPECT_EQ(hero()->getPosition(), eng::Vec2(480, kFloorTop));
    EXPECT_EQ(layer()->getPropsArray()->count(), 0u) << "no flag on a restart from it";
}

TEST_F(PlatformStageLayerTest, OnlyTheFirstEndOfALifeCounts) {
    FixtureStageLayer::config.lady = eng::Vec2(600, kFloorTop);
    start();
    dropIntoTheVoid();
    // Half a second falls between the death and the overlay 1.0 s later, which is when a late win
    // could still slip in.
    seconds(0.5);
    standAt(610, kFloorTop);
    seconds(2);
    EXPECT_TRUE(events("win").empty()) << "touching the lady after dying";
    replay();
    steps(1);
    standAt(610, kFloorTop);
    seconds(0.2);
    ASSERT_EQ(events("win").size(), 1u);
    EXPECT_FALSE(hero()->isControlEnabled());
    dropIntoTheVoid();
    seconds(2);
    // The one death counted here belongs to the first life, so the fall after the win must have
    // added none.
    EXPECT_EQ(events("dead").size(), 1u) << "dying after touching the lady";
    EXPECT_EQ(events("overlay").back().fields[0].second, eng::TraceValue(std::string("win")));
}

TEST_F(PlatformStageLayerTest, AQueuedJobRunsOnceAtTheStartOfTheNextFrame) {
    FixtureStageLayer::config.sensors = {eng::Rect(400, kFloorTop, 48, 96)};
    start();
    standAt(410, kFloorTop);
    // He stays inside the sensor for the whole second, yet a single job is expected: staying in
    // contact must not queue more.
    seconds(1);
    const auto jobs = events("job");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(FixtureStageLayer::sensorJobRuns, 1);
    EXPECT_TRUE(FixtureStageLayer::sensorJobRanUnlocked) << "jobs run before the world step";
    // The job event carries the frame in which it was queued. Running one frame later means it was
    // held back from the contact callback, during which Box2D's world is locked.
    EXPECT_EQ(jobs[0].frame, static_cast<unsigned long long>(intField(jobs[0].fields, "queued")) + 1);
    EXPECT_EQ(intField(jobs[0].fields, "waited"), 1);
    EXPECT_EQ(layer()->getCachedJobCount(), 0u);
}

TEST_F(PlatformStageLayerTest, AJobQueuedWhileTheQueueRunsIsDroppedWithIt) {
    FixtureStageLayer::config.sensors = {eng::Rect(400, kFloorTop, 48, 96)};
    FixtureStageLayer::config.requeue = true;
    start();
    standAt(410, kFloorTop);
    seconds(1);
    // The job queues another one while it runs. The queue is emptied after the run, so the new
    // entry goes too and the count stays at 1.
    EXPECT_EQ(FixtureStageLayer::sensorJobRuns, 1);
    EXPECT_EQ(layer()->getCachedJobCount(), 0u);
}

TEST_F(PlatformStageLayerTest, AHiddenBrickLetsTheHeroThroughExceptFromBelow) {
    FixtureStageLayer::config.hiddenBricks = {{eng::Vec2(480, kFloorTop)}, {eng::Vec2(240, 170)}};
    start();
    // The casts and indices rely on the props array keeping the order of the configured bricks.
    auto* side = static_cast<UnknownBrick*>(layer()->getPropsArray()->objectAtIndex(0));
    auto* above = static_cast<UnknownBrick*>(layer()->getPropsArray()->objectAtIndex(1));
    // From the side: he walks through and it stays hidden.
    standAt(400, kFloorTop);
    layer()->directTouchBeginOrMove(kDirectionRight);
    // At 7 m/s and 24 points a metre he covers roughly 250 points, from 400 to about 650. Passing
    // 560 puts him clear of the brick at 480.
    seconds(1.5);
    layer()->directTouchEnd();
    EXPECT_GT(hero()->getPositionX(), 560);
    EXPECT_FALSE(side->isVisible());
    // From below: it appears and stops the jump under it.
    standAt(254, kFloorTop);
    // He has to be standing before the jump is asked for, as a jump needs something underfoot.
    seconds(0.3);
    layer()->jumpTouchBeginOrMove();
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        steps(1);
        // Tracks the top of his head, which starts at 96 + 44 = 140. A free jump of about 180
        // points would take it far above the brick at 170.
        highest = std::max(highest, hero()->getPositionY() + kHeroHalfHeight);
    }
    layer()->jumpTouchEnd();
    EXPECT_TRUE(above->isVisible());
    // One point of slack above 170 allows for the solver letting the bodies overlap slightly.
    EXPECT_LE(highest, 171.0f);
}

TEST_F(PlatformStageLayerTest, TheViewFollowsTheHeroInsideTheMap) {
    // The screen is 800 x 480, and the view keeps the hero at x 400 unless that would show space
    // beyond the map. At 1000 the offset is 400 - 1000 = -600. At 2800 it would be -2400, but a
    // map of 120 * 24 = 2880 points stops it at 800 - 2880 = -2080.
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int tileSize;
        float heroX;
        eng::Vec2 view;
    } cases[] = {
        {"a map as large as the screen", std::vector<std::string>(24, std::string(40, '#')), 20, 700, {0, 0}},
        {"wide map, left end", floorMap(120), 24, 100, {0, 0}},
        {"wide map, middle", floorMap(120), 24, 1000, {-600, 0}},
        {"wide map, right end", floorMap(120), 24, 2800, {-2080, 0}},
    };
    for (const auto& c : cases) {
        writeMap("fixture.tmx", c.rows, {}, c.tileSize);
        start();
        ASSERT_TRUE(StageProbe::placeHero(eng::Vec2(c.heroX, 300)));
        steps(1);
        EXPECT_EQ(layer()->getPosition(), c.view) << c.name;
        // Ends the running stage so that the next case starts from its own map.
        eng::Director::getInstance().end();
    }
}

TEST_F(PlatformStageLayerTest, PropsFarOutsideTheMapAreDestroyedThenDroppedButNotFreed) {
    start();
    // The map is 960 x 480: the band reaches 1000 points beyond its sides and below it, and up
    // to twice its height.
    const struct {
        // The pairs sit one point either side of each limit: 960 + 1000 = 1960 on the right and 2
        // * 480 = 960 at the top.
        eng::Vec2 at;
        bool gone;
    } cases[] = {
        {{-1001, 300}, true}, {{960 + 1001, 300}, true}, {{500, -1001}, true}, {{500, 961}, true},
        {{-999, 300}, false}, {{960 + 999, 300}, false}, {{500, 959}, false},
    };
    for (const auto& c : cases) {
        GameObject* stray = GameObject::create();
        stray->initWithFile("BrickChip.png");
        stray->setPosition(eng::Vec2(500, 300));
        stray->createBox2dObjectWithPolyShape(layer()->getWorld(), -1, -1);
        layer()->addChild(stray);
        layer()->getPropsArray()->addObject(stray);
        // The body is moved, not the sprite, because the sprite takes its position from the body.
        stray->getBody()->SetTransform(B2Tool::toMeters(c.at), 0);
        // The sprite follows its body after the step; the next frame's band check sees it out.
        steps(2);
        EXPECT_EQ(stray->isDestroyed(), c.gone) << c.at.x << ", " << c.at.y;
        EXPECT_TRUE(layer()->getPropsArray()->containsObject(stray));
        // Removal comes a frame after destruction, so in between the array still holds an object
        // already marked as destroyed.
        steps(1);
        EXPECT_EQ(layer()->getPropsArray()->containsObject(stray), !c.gone) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(stray->getParent(), layer()) << "stage members may still point at it";
        // Takes out the props that survived, so that they do not stay in the array for the
        // following cases.
        layer()->getPropsArray()->removeObject(stray);
    }
}

TEST_F(PlatformStageLayerTest, TheBrickBurstThrowsFourChipsThatFallThroughTheGround) {
    start();
    layer()->showBrickDestroyEffect(eng::Vec2(300, 150));
    const auto props = layer()->getPropsArray();
    ASSERT_EQ(props->count(), 4u);
    // The chips start 12 points from the given centre along both axes, for example 300 - 12 = 288
    // and 150 + 12 = 162.
    const eng::Vec2 centres[] = {{288, 162}, {312, 162}, {288, 138}, {312, 138}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(props->objectAtIndex(i)->getPosition(), centres[i]);
        EXPECT_EQ(props->objectAtIndex(i)->getType(), 1);
    }
    seconds(4);
    for (GameObject* chip : *props) EXPECT_LT(chip->getPositionY(), 0) << "debris passes through the floor";
}

TEST_F(PlatformStageLayerTest, BulletsFlyTheWayTheHeroFaces) {
    start();
    for (bool right : {true, false}) {
        hero()->setFacingRight(right);
        layer()->fire();
        // The newest prop is last in the array, which is how the bullet just fired is found.
        GameObject* bullet = layer()->getPropsArray()->objectAtIndex(layer()->getPropsArray()->count() - 1);
        EXPECT_EQ(bullet->getType(), 9);
        EXPECT_FLOAT_EQ(bullet->getBody()->GetLinearVelocity().x, right ? 15 : -15);
    }
}

TEST_F(PlatformStageLayerTest, AStalledFrameStepsTheWorldAtMostAThirtiethOfASecondAndNoFrameStepsBackwards) {
    EXPECT_FLOAT_EQ(PlatformStageLayer::worldStepFor(1.0f / 60), 1.0f / 60);
    // A stall of 2.5 s is cut to 1/30 s, so the simulation loses time instead of taking one huge
    // step in which bodies could pass through each other.
    EXPECT_FLOAT_EQ(PlatformStageLayer::worldStepFor(2.5f), 1.0f / 30);
    EXPECT_EQ(PlatformStageLayer::worldStepFor(0), 0);
    EXPECT_EQ(PlatformStageLayer::worldStepFor(-1), 0);
}

TEST_F(PlatformStageLayerTest, ARestartRunsTheStageScenesOwnInitialisationAgain) {
    // Set before start(), because the scene's own initialisation is what acts on it. The button
    // must be missing again after the restart has built a new pad.
    FixtureStageScene::removeArrows = true;
    start();
    dropIntoTheVoid();
    seconds(1.5);
    replay();
    EXPECT_EQ(scene->inits, 2);
    EXPECT_EQ(scene->getDPadLayer()->getBtnLeft(), nullptr);
}

TEST_F(PlatformStageLayerTest, AMissingMapLeavesAStageWithoutGround) {
    FixtureStageLayer::config.map = "missing.tmx";
    start();
    // A map that fails to load leaves a null tile map, and the stage still runs: the hero falls
    // and dies in the normal way.
    EXPECT_EQ(layer()->getTileMap(), nullptr);
    seconds(2);
    EXPECT_EQ(events("dead").size(), 1u);
}

}  // namespace
