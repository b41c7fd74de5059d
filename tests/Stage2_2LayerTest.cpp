/*
 * Launches missiles by calling the layer's own methods and inspects the newest prop after each
 * launch. One test reads the start box and velocity, the others hand the missile to the bullet
 * contact callback with either the hero or a ground block. No frame is stepped after a launch, so
 * positions are those the missile was made with.
 */
#include <gtest/gtest.h>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "physics/B2Tool.h"
#include "physics/Player.h"
#include "stages/Stage2_2Layer.h"
#include "stages/Stage2_2Scene.h"

// What a scripted run cannot see or choose: where and how fast each missile starts, and the
// order in which Box2D lists the hero and a missile.
class Stage2_2LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        scene_ = Stage2_2Scene::create();
        ASSERT_NE(scene_, nullptr);
        eng::Director::getInstance().runWithScene(scene_);
        steps(1);
        layer_ = static_cast<Stage2_2Layer*>(scene_->getPlatformStageLayer());
    }

    // Launches append to the props, so this is the latest missile. The array must not be empty, as
    // the index is the count minus one.
    GameObject* lastProp() const {
        GameObjectArray* props = layer_->getPropsArray();
        return props->objectAtIndex(props->count() - 1);
    }

    Stage2_2Scene* scene_ = nullptr;
    Stage2_2Layer* layer_ = nullptr;
};

TEST_F(Stage2_2LayerTest, EachMissileStartsAtItsCornerAndFliesItsWay) {
    // Captureless lambdas convert to this plain function pointer, which lets showMissile1, with
    // its argument, share a table with the two launches that take none.
    struct Case {
        void (*launch)(Stage2_2Layer*);
        eng::Vec2 corner;
        float pointsPerSecond;
    };
    // The corner is the lower left of the box and a positive speed is upward. The second missile
    // starts at y -168 and is 144 high, so its top is at -24, still below y 0, and it rises; the
    // other two fall from 384.
    const Case cases[] = {
        {[](Stage2_2Layer* layer) { layer->showMissile1(0); }, eng::Vec2(96, 384), -240},
        {[](Stage2_2Layer* layer) { layer->showMissile2(); }, eng::Vec2(192, -168), 192},
        {[](Stage2_2Layer* layer) { layer->showMissile3(); }, eng::Vec2(288, 384), -240},
    };
    for (const Case& c : cases) {
        c.launch(layer_);
        GameObject* missile = lastProp();
        ASSERT_EQ(GameObject::typeOf(missile), GameObject::kTypeBullet);
        const eng::Rect box = missile->getBoundingBox();
        EXPECT_FLOAT_EQ(box.origin.x, c.corner.x);
        EXPECT_FLOAT_EQ(box.origin.y, c.corner.y);
        EXPECT_FLOAT_EQ(box.size.width, 96);
        EXPECT_FLOAT_EQ(box.size.height, 144);
        // Box2D keeps metres a second, so the velocity is converted before comparing: 8 metres at
        // 24 points each give 192.
        const eng::Vec2 velocity = B2Tool::toPoints(missile->getBody()->GetLinearVelocity());
        EXPECT_FLOAT_EQ(velocity.x, 0);
        EXPECT_FLOAT_EQ(velocity.y, c.pointsPerSecond);
    }
}

TEST_F(Stage2_2LayerTest, EveryMissileKillsWhicheverBodyBox2DListsFirst) {
    using Launch = void (Stage2_2Layer::*)();
    for (Launch launch : {&Stage2_2Layer::showMissile2, &Stage2_2Layer::showMissile3}) {
        (layer_->*launch)();
        GameObject* missile = lastProp();
        ASSERT_EQ(GameObject::typeOf(missile), GameObject::kTypeBullet);
        layer_->BulletWithPropsBeginContactCallback(missile, layer_->getPlayer(), nullptr, b2Vec2(0, 0));
        EXPECT_TRUE(layer_->getPlayer()->isDead());
    }
    // The second missile hits a hero who is already dead, and that must not record another death.
    EXPECT_EQ(events("dead").size(), 1u);
}

TEST_F(Stage2_2LayerTest, AMissileTouchingAPropOtherThanTheHeroHarmsNoOne) {
    layer_->showMissile3();
    // The missile comes first again, as in the killing case, so only the other object differs.
    layer_->BulletWithPropsBeginContactCallback(
        lastProp(), layer_->getGroundShouldFallArray1()->objectAtIndex(0), nullptr, b2Vec2(0, 0));
    EXPECT_FALSE(layer_->getPlayer()->isDead());
}
