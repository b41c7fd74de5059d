#include <gtest/gtest.h>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "physics/Player.h"
#include "stages/Stage2_2Layer.h"
#include "stages/Stage2_2Scene.h"

// What a scripted run cannot choose: the order in which Box2D lists the hero and a missile.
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

    Stage2_2Scene* scene_ = nullptr;
    Stage2_2Layer* layer_ = nullptr;
};

TEST_F(Stage2_2LayerTest, EveryMissileKillsWhicheverBodyBox2DListsFirst) {
    using Launch = void (Stage2_2Layer::*)();
    for (Launch launch : {&Stage2_2Layer::showMissile2, &Stage2_2Layer::showMissile3}) {
        (layer_->*launch)();
        GameObjectArray* props = layer_->getPropsArray();
        GameObject* missile = props->objectAtIndex(props->count() - 1);
        ASSERT_EQ(GameObject::typeOf(missile), GameObject::kTypeBullet);
        layer_->BulletWithPropsBeginContactCallback(missile, layer_->getPlayer(), nullptr, b2Vec2(0, 0));
        EXPECT_TRUE(layer_->getPlayer()->isDead());
    }
    EXPECT_EQ(events("dead").size(), 1u);
}

TEST_F(Stage2_2LayerTest, AMissileTouchingAPropOtherThanTheHeroHarmsNoOne) {
    layer_->showMissile3();
    GameObjectArray* props = layer_->getPropsArray();
    GameObject* missile = props->objectAtIndex(props->count() - 1);
    layer_->BulletWithPropsBeginContactCallback(
        missile, layer_->getGroundShouldFallArray1()->objectAtIndex(0), nullptr, b2Vec2(0, 0));
    EXPECT_FALSE(layer_->getPlayer()->isDead());
}
