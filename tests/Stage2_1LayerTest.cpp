#include <gtest/gtest.h>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "physics/Player.h"
#include "stages/Stage2_1Layer.h"
#include "stages/Stage2_1Scene.h"

// What a scripted run cannot make happen on purpose: several begin-contacts with one pickup
// or trigger in one step. The real map and pictures are used.
class Stage2_1LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        scene_ = Stage2_1Scene::create();
        ASSERT_NE(scene_, nullptr);
        eng::Director::getInstance().runWithScene(scene_);
        steps(1);
        layer_ = static_cast<Stage2_1Layer*>(scene_->getPlatformStageLayer());
    }
    // The hero touches prop this many times within one world step, then the jobs run.
    void touchInOneStep(GameObject* prop, int times) {
        for (int i = 0; i < times; ++i)
            layer_->PlayerWithPropsBeginContactCallback(layer_->getPlayer(), prop, nullptr, b2Vec2(0, 0));
        steps(1);
    }

    Stage2_1Scene* scene_ = nullptr;
    Stage2_1Layer* layer_ = nullptr;
};

TEST_F(Stage2_1LayerTest, TwoTouchesOfTheGunInOneStepTakeItOnceAndFireOneShot) {
    touchInOneStep(layer_->getGun(), 2);
    EXPECT_EQ(countNamed("job", "gunHit"), 2);
    EXPECT_EQ(countNamed("sfx", "Audio_gold.mp3"), 1);
    EXPECT_EQ(countNamed("sfx", "Audio_bullet.mp3"), 1);
    seconds(1.02);
    EXPECT_EQ(countNamed("sfx", "Audio_bullet.mp3"), 2);
}

TEST_F(Stage2_1LayerTest, TwoTouchesOfTheShieldInOneStepPlayOneCoin) {
    touchInOneStep(layer_->getShield(), 2);
    EXPECT_EQ(countNamed("sfx", "Audio_gold.mp3"), 1);
    EXPECT_FALSE(layer_->getShield()->isVisible());
}

TEST_F(Stage2_1LayerTest, TheSawWallIsBuiltOnceHoweverOftenItsJobRuns) {
    const size_t nodes = layer_->getChildrenCount();
    layer_->showSawWall();
    layer_->showSawWall();
    EXPECT_EQ(layer_->getChildrenCount(), nodes + 2);
    EXPECT_EQ(countNamed("sfx", "Audio_gear.mp3"), 1);
}
