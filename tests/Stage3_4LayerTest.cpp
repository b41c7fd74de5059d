#include <gtest/gtest.h>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "physics/Player.h"
#include "physics/WinObject.h"
#include "stages/Stage3_4Layer.h"
#include "stages/Stage3_4Scene.h"

// What a scripted run cannot make happen on purpose: several touches of one prop within one
// world step, touches spread over the fall delay, and jobs that run twice. The real map and
// pictures are used.
class Stage3_4LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        scene_ = Stage3_4Scene::create();
        ASSERT_NE(scene_, nullptr);
        eng::Director::getInstance().runWithScene(scene_);
        steps(1);
        layer_ = static_cast<Stage3_4Layer*>(scene_->getPlatformStageLayer());
    }
    // The hero touches prop this many times within one world step, then the jobs run.
    void touchInOneStep(GameObject* prop, int times) {
        for (int i = 0; i < times; ++i)
            layer_->PlayerWithPropsBeginContactCallback(layer_->getPlayer(), prop, nullptr, b2Vec2(0, 0));
        steps(1);
    }
    static bool isFalling(const GameObject* block) {
        return block->getBody() && block->getBody()->GetType() == b2_dynamicBody;
    }

    Stage3_4Scene* scene_ = nullptr;
    Stage3_4Layer* layer_ = nullptr;
};

TEST_F(Stage3_4LayerTest, TwoTouchesOfTheDiamondInOneStepTakeItOnce) {
    layer_->showDiamond();
    layer_->showDiamond();
    seconds(0.45);
    GameObject* diamond = layer_->getDiamond();
    ASSERT_NE(diamond, nullptr);
    ASSERT_NE(diamond->getBody(), nullptr);
    EXPECT_FLOAT_EQ(diamond->getPositionY(), 264);

    const long long coins = countNamed("sfx", "Audio_gold.mp3");
    touchInOneStep(diamond, 2);
    EXPECT_EQ(countNamed("job", "diamondInvolke"), 2);
    EXPECT_EQ(countNamed("sfx", "Audio_gold.mp3"), coins + 1);
    EXPECT_TRUE(layer_->isDiamondTaken());
    steps(1);
    EXPECT_TRUE(diamond->isDestroyed());
}

TEST_F(Stage3_4LayerTest, TheGroundFallsHalfASecondAfterTheFirstTouchHoweverOftenItIsTouched) {
    GameObjectArray& blocks = *layer_->getGroundShouldFallArray1();
    ASSERT_EQ(blocks.count(), 4u);
    touchInOneStep(blocks.objectAtIndex(0), 1);
    seconds(0.3);
    // Later steps on the other blocks do not put the fall off.
    touchInOneStep(blocks.objectAtIndex(2), 1);
    touchInOneStep(blocks.objectAtIndex(3), 1);
    EXPECT_FALSE(isFalling(blocks.objectAtIndex(0)));
    seconds(0.2);
    for (const GameObject* block : blocks) EXPECT_TRUE(isFalling(block));
}

TEST_F(Stage3_4LayerTest, ADoomedBridgeBurstsOnceAndTheLadyStopsBesideTheSwitch) {
    layer_->bridgeFall();
    layer_->bridgeFall();
    seconds(1.5);
    EXPECT_EQ(countNamed("sfx", "Audio_gear.mp3"), 1);
    for (const GameObject* piece : *layer_->getCrashBridgeArray()) EXPECT_TRUE(piece->isDestroyed());
    const float ladyX = layer_->getWinLady()->getPositionX();
    EXPECT_GE(ladyX, 120);
    EXPECT_LT(ladyX, 124);
    seconds(0.5);
    EXPECT_FLOAT_EQ(layer_->getWinLady()->getPositionX(), ladyX);
}

TEST_F(Stage3_4LayerTest, TheDiamondSparesTheBridgeForGood) {
    layer_->showDiamond();
    seconds(0.45);
    touchInOneStep(layer_->getDiamond(), 1);
    layer_->bridgeFall();
    seconds(1);
    EXPECT_FALSE(layer_->isBridgeFalling());
    EXPECT_EQ(countNamed("sfx", "Audio_gear.mp3"), 0);
    for (const GameObject* piece : *layer_->getCrashBridgeArray()) EXPECT_FALSE(piece->isDestroyed());
}
