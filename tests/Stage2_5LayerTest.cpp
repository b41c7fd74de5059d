/*
 * Runs a stage against made-up assets and inspects the props it builds. SetUp writes a flat map
 * and blank pictures before runStage, because the stage loads them by name while it is built. The
 * tests then find triggers among the layer's children and reach the other props through the
 * layer's getters. Places are compared in points, but velocities stay in Box2D's metres per
 * second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "physics/B2Tool.h"
#include "physics/BulletObject.h"
#include "physics/SensorObject.h"
#include "stage/PropRule.h"
#include "stages/Stage2_5Layer.h"
#include "stages/Stage2_5Scene.h"

namespace {

class Stage2_5LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        // A flat floor is enough here: the stage's own props are what is checked.
        std::vector<std::string> rows(16, std::string(123, '.'));
        for (int i = 0; i < 4; ++i) rows.push_back(std::string(123, '#'));
        writeMap("TMX_2_5.tmx", rows);
        struct Picture {
            const char* name;
            int width, height;
        };
        for (const Picture& picture :
             {Picture{"Tile_ground.png", 48, 48}, Picture{"Brick.png", 48, 48},
              Picture{"FloatPlatform.png", 96, 24}, Picture{"Stage2_5_tank.png", 144, 96},
              Picture{"Missile_96x144_tobottom.png", 96, 144},
              Picture{"Missile_48x72_toright.png", 72, 48}}) {
            writePicture(picture.name, picture.width, picture.height);
        }
        layer = runStage<Stage2_5Scene, Stage2_5Layer>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use layer
        // without checking it for null.
        ASSERT_NE(layer, nullptr);
    }

    // The trigger with this stage tag, or null.
    SensorObject* sensorTagged(int tag) const {
        for (eng::Node* child : layer->getChildren()) {
            auto* sensor = dynamic_cast<SensorObject*>(child);
            if (sensor && stageTagOf(sensor) == tag) return sensor;
        }
        return nullptr;
    }

    // The sensor's body outline in points.
    static eng::Rect outlineOf(const GameObject* object) {
        const b2Fixture* fixture = object->getBody()->GetFixtureList();
        // Looks at one fixture and its shape 0, so it suits bodies made of a single polygon; the
        // body needs at least one fixture.
        const b2AABB box = fixture->GetAABB(0);
        const eng::Vec2 low = B2Tool::toPoints(box.lowerBound);
        const eng::Vec2 high = B2Tool::toPoints(box.upperBound);
        return eng::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }

    // The array must not be empty: count() is unsigned, so count() - 1 would wrap to a huge index.
    static const GameObject* lastOf(const GameObjectArray* array) {
        return array->objectAtIndex(array->count() - 1);
    }

    Stage2_5Layer* layer = nullptr;
};

TEST_F(Stage2_5LayerTest, TriggersCoverTheirAreas) {
    struct Case {
        int tag;
        eng::Rect area;
    };
    // Areas are left, bottom, width and height in points. Tag 12 has the figures of a 96-point
    // span at 1680 cut to 95 percent about its middle: 96 * 0.95 = 91.2, which leaves 2.4 at each
    // end.
    const Case cases[] = {
        {5, {744, 240, 192, 48}},  {6, {1152, 96, 168, 96}},        {7, {1368, 96, 48, 384}},
        {8, {1536, 240, 48, 240}}, {12, {1682.4f, 408, 91.2f, 24}}, {13, {2136, 96, 48, 384}},
        {15, {2592, 96, 48, 384}},
    };
    for (const Case& c : cases) {
        SensorObject* sensor = sensorTagged(c.tag);
        ASSERT_NE(sensor, nullptr) << c.tag;
        ASSERT_NE(sensor->getBody(), nullptr) << c.tag;
        EXPECT_EQ(sensor->getType(), GameObject::kTypeSensor) << c.tag;
        const eng::Rect outline = outlineOf(sensor);
        // Box2D pads each polygon's box by its skin.
        EXPECT_NEAR(outline.origin.x, c.area.origin.x, 0.5f) << c.tag;
        EXPECT_NEAR(outline.origin.y, c.area.origin.y, 0.5f) << c.tag;
        // The skin is 0.01 m, or 0.24 points at 24 points to the metre. It shifts an origin once
        // but widens a size on both sides, by 0.48, hence the doubled tolerance.
        EXPECT_NEAR(outline.size.width, c.area.size.width, 1.0f) << c.tag;
        EXPECT_NEAR(outline.size.height, c.area.size.height, 1.0f) << c.tag;
    }
}

TEST_F(Stage2_5LayerTest, FallingFloorsAndBricksAreCollected) {
    ASSERT_NE(layer->getGroundShouldFallArray1(), nullptr);
    ASSERT_NE(layer->getGroundShouldFallArray2(), nullptr);
    ASSERT_NE(layer->getCrashBrickArray(), nullptr);
    EXPECT_EQ(layer->getGroundShouldFallArray1()->count(), 34u);
    EXPECT_EQ(layer->getGroundShouldFallArray2()->count(), 8u);
    EXPECT_EQ(layer->getCrashBrickArray()->count(), 2u);
    // The last block of each floor closes its stretch: ground 1 ends at 816, ground 2 at 1632.
    const GameObject* end1 = lastOf(layer->getGroundShouldFallArray1());
    const GameObject* end2 = lastOf(layer->getGroundShouldFallArray2());
    // A position is the block's centre and a block is 48 points wide, so adding half gives the
    // right edge: 792 + 24 = 816 and 1608 + 24 = 1632.
    EXPECT_FLOAT_EQ(end1->getPositionX() + 24, 816);
    EXPECT_FLOAT_EQ(end2->getPositionX() + 24, 1632);
    EXPECT_EQ(stageTagOf(end1), 2);
    EXPECT_EQ(stageTagOf(end2), 3);
}

TEST_F(Stage2_5LayerTest, TheTankWaitsAsAKinematicSensor) {
    GameObject* tank = layer->getTank();
    ASSERT_NE(tank, nullptr);
    ASSERT_NE(tank->getBody(), nullptr);
    // A kinematic body ignores gravity and keeps the velocity it is given; its sensor fixture
    // reports touches without pushing anything.
    EXPECT_EQ(tank->getBody()->GetType(), b2_kinematicBody);
    EXPECT_TRUE(tank->getBody()->GetFixtureList()->IsSensor());
    EXPECT_EQ(tank->getBody()->GetLinearVelocity().x, 0);
    layer->runTank();
    EXPECT_FLOAT_EQ(tank->getBody()->GetLinearVelocity().x, -10);
}

TEST_F(Stage2_5LayerTest, BlowingUpTheMissileToRightNeedsOne) {
    // Reached without launching it: nothing to blow up, nothing breaks.
    ASSERT_EQ(layer->getMissileToRight(), nullptr);
    // Compared again two steps later, so that a removal queued for a later step would be noticed
    // too.
    const size_t props = layer->getPropsArray()->count();
    layer->destroyMissileToRight();
    steps(2);
    EXPECT_EQ(layer->getPropsArray()->count(), props);

    layer->showMissileToRight();
    GameObject* missile = layer->getMissileToRight();
    ASSERT_NE(missile, nullptr);
    EXPECT_FALSE(missile->getBody()->GetFixtureList()->IsSensor());
    layer->destroyMissileToRight();
    // The flag is read after two steps, so the check holds whether the missile is destroyed at
    // once or by a queued job.
    steps(2);
    EXPECT_TRUE(missile->isDestroyed());
}

}  // namespace
