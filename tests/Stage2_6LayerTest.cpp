/*
 * Checks the timing, lanes and speed of falling slime waves, and what a bullet does when it meets
 * different props. SetUp builds the stage from a generated map and pictures and parks the hero
 * beside the lanes. One test lets game time pass and reads each batch as it falls due; the other
 * skips the physics and calls the contact callback itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "physics/BulletObject.h"
#include "physics/Player.h"
#include "stage/DPadLayer.h"
#include "stages/Stage2_6Layer.h"
#include "stages/Stage2_6Scene.h"

namespace {

class Stage2_6LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        std::vector<std::string> rows(16, std::string(34, '.'));
        for (int i = 0; i < 4; ++i) rows.push_back(std::string(34, '#'));
        writeMap("TMX_2_6.tmx", rows);
        for (const char* name : {"Slime_1.png", "Slime_2.png", "Aircraft_normal.png"})
            writePicture(name, 48, 48);
        writePicture("RoundBullet.png", 12, 12);
        for (const char* name :
             {"Caonima_toright.png", "Caonima_toright_cry.png", "Caonima_toright_angry.png"})
            writePicture(name, 180, 380);
        layer = runStage<Stage2_6Scene, Stage2_6Layer>();
        ASSERT_NE(layer, nullptr);
        // Out of every lane, so that all six waves fall.
        layer->getPlayer()->setLeftBottomPostion(eng::Vec2(680, 96));
        // The rightmost slime spans 600 to 648 points, which leaves 32 points free before the
        // hero's left edge at 680.
        layer->getPlayer()->updatePostion(false);
    }

    Stage2_6Layer* layer = nullptr;
};

TEST_F(Stage2_6LayerTest, SixWavesFallOnTheirLanesEveryTwoSeconds) {
    struct Wave {
        // A getter rather than an array pointer, because a batch is null until its wave starts and
        // has to be asked for again after the wait.
        GameObjectArray* (Stage2_6Layer::*batch)() const;
        std::vector<float> xs;
        float vy;  // m/s
    };
    const Wave waves[] = {
        {&Stage2_6Layer::getBatch1, {192, 288, 384, 480, 576}, -8},
        {&Stage2_6Layer::getBatch2, {240, 336, 432, 528}, -8},
        {&Stage2_6Layer::getBatch3, {168, 216, 264, 312, 360, 408}, -8},
        {&Stage2_6Layer::getBatch4, {360, 408, 456, 504, 552, 600}, -8},
        {&Stage2_6Layer::getBatch5, {168, 216, 264, 312, 456, 504, 552, 600}, -8},
        {&Stage2_6Layer::getBatch6, {168, 216, 264, 312, 360, 408, 456, 504, 552, 600}, -4},
    };
    for (size_t n = 0; n < 6; ++n) {
        const Wave& wave = waves[n];
        if (n > 0) {
            // Checked just before the wait, so wave n + 1 must appear between 2(n - 1) and 2n
            // seconds after the first: wave 3 between 2 and 4. The parentheses are needed because
            // a call binds tighter than ->*.
            EXPECT_EQ((layer->*wave.batch)(), nullptr) << "wave " << n + 1 << " before its time";
            seconds(2.0);
        }
        GameObjectArray* batch = (layer->*wave.batch)();
        ASSERT_NE(batch, nullptr) << "wave " << n + 1;
        ASSERT_EQ(batch->count(), wave.xs.size()) << "wave " << n + 1;
        for (size_t i = 0; i < wave.xs.size(); ++i) {
            GameObject* slime = batch->objectAtIndex(i);
            EXPECT_FLOAT_EQ(slime->getBoundingBox().getMinX(), wave.xs[i]) << "wave " << n + 1;
            ASSERT_NE(slime->getBody(), nullptr);
            EXPECT_TRUE(slime->getBody()->GetFixtureList()->IsSensor());
            EXPECT_FLOAT_EQ(slime->getBody()->GetLinearVelocity().y, wave.vy) << "wave " << n + 1;
        }
        // The button must stay hidden through the first five waves and show with the sixth, where
        // n is 5.
        EXPECT_EQ(layer->getDPadLayer()->isFunc1ButtonShown(), n == 5) << "wave " << n + 1;
    }
    // By now 39 slimes have been released, so this also confirms that the hero's parking place is
    // clear of them.
    EXPECT_TRUE(events("dead").empty());
}

TEST_F(Stage2_6LayerTest, BulletsBreakOnSlimesAndOnNothingElse) {
    seconds(0.1);
    GameObject* slime = layer->getBatch1()->objectAtIndex(0);
    struct Case {
        eng::Sprite* prop;
        bool bulletBreaks;
    };
    const Case cases[] = {{slime, true}, {layer->getHorseToRight(), false}, {layer->getPlayer(), false}};
    for (const Case& c : cases) {
        // Each case gets a new bullet, since one that broke in an earlier case would still count
        // as destroyed.
        BulletObject* bullet = BulletObject::create();
        // Where the aircraft's shots go.
        layer->addChild(bullet);
        layer->getPropsArray()->addObject(bullet);
        layer->BulletWithPropsBeginContactCallback(bullet, c.prop, nullptr, b2Vec2(0, 0));
        steps(1);
        EXPECT_EQ(bullet->isDestroyed(), c.bulletBreaks);
    }
    // The slime outlives the bullet and keeps its body, so it can go on falling and hitting.
    EXPECT_FALSE(slime->isDestroyed());
    EXPECT_NE(slime->getBody(), nullptr);
}

}  // namespace
