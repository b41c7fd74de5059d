/*
 * Calls the contact and touch handlers of a running stage directly and checks the slimes-left
 * counter and the recorded trace events. The handlers change the counter at once, while removals
 * and jobs are checked after steps() has run director frames. Destroyed slimes stay in the slime
 * array, which keeps the indices used here stable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "physics/BulletObject.h"
#include "stage/PropRule.h"
#include "stages/Stage4_5Layer.h"
#include "stages/Stage4_5Scene.h"

namespace {

class Stage4_5LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        // 34 by 20 air tiles of 24 points make a map of 816 by 480 points without ground.
        writeMap("TMX_4_5.tmx", std::vector<std::string>(20, std::string(34, '.')));
        const char* const squares[] = {"Slime_1.png",         "Slime_thorn.png",
                                       "Aircraft_normal.png", "Stage1_3_clock_normal.png",
                                       "Stage1_3_block1.png", "Stage1_3_block2.png"};
        for (const char* name : squares) writePicture(name, 48, 48);
        writePicture("Missile_48x72_tobottom.png", 48, 72);
        writePicture("Slime_huge.png", 240, 240);
        // The scene loads its map and pictures by name, so the files must be written first.
        layer = runStage<Stage4_5Scene, Stage4_5Layer>();
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer->getSlimeArray()->count(), 25u);
    }

    GameObject* slime(size_t index) const { return layer->getSlimeArray()->objectAtIndex(index); }

    // A shot's contact beginning with prop, as the props listener reports it.
    void shoot(eng::Sprite* prop, int bulletTag = kLastStageTag) {
        BulletObject* bullet = BulletObject::create();
        setStageTag(bullet, bulletTag);
        layer->addChild(bullet);
        // Called directly, so no physics contact has to happen; null and the zero vector fill the
        // remaining arguments.
        layer->BulletWithPropsBeginContactCallback(bullet, prop, nullptr, b2Vec2(0, 0));
    }

    void tap(const GameObject* target) { layer->handleTouchLocation(target->getPosition()); }

    Stage4_5Layer* layer = nullptr;
};

// Slime 1 is the left one of the second row, slime 2 that row's middle one.
TEST_F(Stage4_5LayerTest, ShotsAndTapsBeforeTheRemovalCountASlimeOnce) {
    shoot(slime(1));
    tap(slime(1));
    // Three hits in one frame still take only one slime off: 25 becomes 24, not 22.
    shoot(slime(1));
    EXPECT_EQ(layer->getSlimesLeft(), 24);
    steps(2);
    EXPECT_TRUE(slime(1)->isDestroyed());
    tap(slime(1));
    shoot(slime(1));
    EXPECT_EQ(layer->getSlimesLeft(), 24);
    EXPECT_TRUE(events("dead").empty());
}

TEST_F(Stage4_5LayerTest, MiddleSlimesDieByShotsAndKillByTaps) {
    ASSERT_EQ(stageTagOf(slime(2)), Stage4_5Layer::kMiddleSlimeTag);
    shoot(slime(2));
    EXPECT_EQ(layer->getSlimesLeft(), 24);
    EXPECT_TRUE(events("dead").empty());
    steps(2);
    // The shot middle slime is gone, so a tap on its place does nothing.
    tap(slime(2));
    EXPECT_TRUE(events("dead").empty());
    // Slime 0 is still alive, so this tap kills, and it leaves the counter at 24.
    tap(slime(0));
    EXPECT_EQ(events("dead").size(), 1u);
    EXPECT_EQ(layer->getSlimesLeft(), 24);
    // Once dead, a shot slime is no longer counted.
    shoot(slime(1));
    EXPECT_EQ(layer->getSlimesLeft(), 24);
}

TEST_F(Stage4_5LayerTest, TheMissileAndEmptyTapsChangeNothing) {
    shoot(slime(1), Stage4_5Layer::kMissileTag);
    shoot(layer->getClock(), Stage4_5Layer::kMissileTag);
    layer->handleTouchLocation(eng::Vec2(100, 440));
    steps(1);
    EXPECT_EQ(layer->getSlimesLeft(), 25);
    EXPECT_EQ(jobsRun("showMissileToBottom"), 0);
    // The same clock, hit by a bullet with the default tag, does start the missile job.
    shoot(layer->getClock());
    steps(1);
    EXPECT_EQ(jobsRun("showMissileToBottom"), 1);
}

TEST_F(Stage4_5LayerTest, TheCountdownKillsOnlyWhileSlimesAreLeft) {
    // Slime 24 is spared, so one is left when the countdown reaches 0.
    for (size_t i = 0; i < 24; ++i) shoot(slime(i));
    layer->refreshTimeLabel(0);
    EXPECT_EQ(events("dead").size(), 1u);
}

TEST_F(Stage4_5LayerTest, TheLastSlimeBringsTheHugeSlimeAndTheCountdownNoLongerKills) {
    for (size_t i = 0; i < 25; ++i) shoot(slime(i));
    EXPECT_EQ(layer->getSlimesLeft(), 0);
    steps(1);
    EXPECT_EQ(jobsRun("showHugeSlime"), 1);
    ASSERT_NE(layer->getHugeSlime(), nullptr);
    EXPECT_TRUE(layer->getPropsArray()->containsObject(layer->getHugeSlime()));
    layer->refreshTimeLabel(0);
    EXPECT_TRUE(events("dead").empty());
    // Clearing all 25 slimes is not yet a win.
    EXPECT_TRUE(events("win").empty());
}

}  // namespace
