#include <gtest/gtest.h>

#include <cmath>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Touch.h"
#include "physics/B2Tool.h"
#include "stages/Stage2_4Layer.h"
#include "stages/Stage2_4Scene.h"

// The sign's touch rules and its body's chase, with frame times a script cannot give: a frame
// of no time and a stalled one. The real map and pictures are used.
class Stage2_4LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        layer = runStage<Stage2_4Scene, Stage2_4Layer>();
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer->getBlock(), nullptr);
        ASSERT_NE(layer->getBlock()->getBody(), nullptr);
    }

    eng::Touch* touchAt(eng::Vec2 location) { return eng::Touch::create(++lastTouchId, location); }
    eng::Touch* moved(eng::Vec2 from, eng::Vec2 to) {
        eng::Touch* touch = touchAt(from);
        touch->moveTo(to);
        return touch;
    }
    eng::Vec2 bodyCentre() const { return B2Tool::toPoints(layer->getBlock()->getBody()->GetPosition()); }
    b2Vec2 bodyVelocity() const { return layer->getBlock()->getBody()->GetLinearVelocity(); }

    Stage2_4Layer* layer = nullptr;
    int lastTouchId = 0;
};

TEST_F(Stage2_4LayerTest, OnlyATouchBeganInsideTheSignGrabsIt) {
    // The sign's box is x 192-336, y 192-288 (centre 264, 240).
    const eng::Vec2 misses[] = {{191, 240}, {337, 240}, {264, 191}, {264, 289}, {400, 260}, {96, 100}};
    for (const eng::Vec2& p : misses) {
        layer->touchesBegan({touchAt(p)});
        EXPECT_FALSE(layer->isBlockGrabbed()) << p.x << "," << p.y;
    }
    // A drag that began away and ends on the sign grabs nothing either.
    layer->touchesMoved({moved({600, 400}, {264, 240})});
    EXPECT_FALSE(layer->isBlockGrabbed());
    // Any touch of the set will do.
    const eng::Vec2 sign = layer->getBlock()->getPosition();
    layer->touchesBegan({touchAt({700, 50}), touchAt(sign)});
    EXPECT_TRUE(layer->isBlockGrabbed());
}

TEST_F(Stage2_4LayerTest, EveryMovingTouchDragsThePictureWithNoLimit) {
    const eng::Vec2 start = layer->getBlock()->getPosition();
    layer->touchesMoved({moved({700, 400}, {710, 400}), moved({50, 50}, {50, 30})});
    EXPECT_EQ(layer->getBlock()->getPosition(), start + eng::Vec2(10, -20));
    for (int i = 0; i < 3; ++i) layer->touchesMoved({moved({790, 240}, {10, 240})});
    EXPECT_EQ(layer->getBlock()->getPosition(), start + eng::Vec2(10 - 3 * 780, -20));
    steps(2);
    EXPECT_EQ(bodyCentre(), start) << "the body stays until a touch begins on the sign";
    EXPECT_EQ(layer->getBlock()->getBody()->GetType(), b2_staticBody);
}

TEST_F(Stage2_4LayerTest, GrabbedBodyChasesThePictureByTheStepTheWorldTakes) {
    const eng::Vec2 start = layer->getBlock()->getPosition();
    layer->touchesBegan({touchAt(start)});
    layer->touchesMoved({moved(start, start + eng::Vec2(24, 12))});
    const b2Vec2 gap = B2Tool::toMeters(eng::Vec2(24, 12));

    // A frame that takes no time steps nothing and must not divide by its time.
    layer->update(0);
    EXPECT_TRUE(std::isfinite(bodyVelocity().x) && std::isfinite(bodyVelocity().y));
    EXPECT_EQ(bodyCentre(), start);

    // A stalled frame steps the world by the longest step only; the chase uses that step, so the
    // next one lands the body on the picture and no further.
    layer->update(2.0f);
    const float step = PlatformStageLayer::worldStepFor(2.0f);
    EXPECT_EQ(layer->getBlock()->getBody()->GetType(), b2_kinematicBody);
    EXPECT_NEAR(bodyVelocity().x, gap.x / step, 1e-3);
    EXPECT_NEAR(bodyVelocity().y, gap.y / step, 1e-3);
    layer->update(2.0f);
    EXPECT_NEAR(bodyCentre().x, start.x + 24, 1e-3);
    EXPECT_NEAR(bodyCentre().y, start.y + 12, 1e-3);
    EXPECT_NEAR(bodyVelocity().Length(), 0, 1e-3) << "at rest over the picture";
}
