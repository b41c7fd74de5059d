/*
 * Drives the layer's contact callback and job methods directly with a hero, a prop and a normal,
 * then reads back deaths, child counts and queued or finished jobs. The callback decides at once
 * whether the hero dies and may queue a job; the queue empties only when a frame is stepped. A
 * test can therefore look at the queue before a step or at the jobs' results after it.
 */
#include <gtest/gtest.h>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "physics/Player.h"
#include "stages/Stage1_4Layer.h"
#include "stages/Stage1_4Scene.h"

// What a scripted run cannot make happen on purpose: a job queued twice by the contacts of one
// touch, and contacts from every side of the greeting block. The real map and pictures
// are used.
class Stage1_4LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        layer_ = runStage<Stage1_4Scene, Stage1_4Layer>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use a
        // null layer.
        ASSERT_NE(layer_, nullptr);
    }
    Player* hero() const { return layer_->getPlayer(); }
    GameObject* upperRowBrick() const { return layer_->getUpperPlatformArray()->objectAtIndex(0); }
    // The hero touches prop twice in one step, as a hero of two fixtures can, then the
    // queued jobs run.
    void touchTwice(GameObject* prop, b2Vec2 normal) {
        // Both calls come before the step, so the second contact arrives while a job queued by the
        // first is still waiting.
        for (int i = 0; i < 2; ++i)
            layer_->PlayerWithPropsBeginContactCallback(hero(), prop, nullptr, normal);
        steps(1);
    }

    Stage1_4Layer* layer_ = nullptr;
};

TEST_F(Stage1_4LayerTest, AKnockQueuedTwiceGrowsOneFlower) {
    const size_t children = layer_->getChildren().size();
    layer_->brick1Knock();
    GameObject* flower = layer_->getFlower();
    ASSERT_NE(flower, nullptr);
    // Called directly, both knocks run at once without the queue. The same flower pointer and a
    // single extra child show that the second one grew nothing.
    layer_->brick1Knock();
    EXPECT_EQ(layer_->getFlower(), flower);
    EXPECT_EQ(layer_->getChildren().size(), children + 1);
}

TEST_F(Stage1_4LayerTest, OneBiteOfTwoContactsShowsTheTeethOnce) {
    const size_t children = layer_->getChildren().size();
    touchTwice(layer_->getHelloBlock(), b2Vec2(0, 1));
    // Both contacts queue a job here and both jobs run, so it is the job itself that must add its
    // ten children only once.
    EXPECT_EQ(jobsRun("helloKnock"), 2);
    EXPECT_EQ(layer_->getChildren().size(), children + 10);
    EXPECT_TRUE(hero()->isDead());
}

TEST_F(Stage1_4LayerTest, OneLandingOfTwoContactsLaunchesTwoMissiles) {
    const size_t props = layer_->getPropsArray()->count();
    touchTwice(upperRowBrick(), b2Vec2(0, -1));
    // Unlike the greeting block's bite, the second landing queues nothing: one job runs, and that
    // one job adds both missiles to the props.
    EXPECT_EQ(jobsRun("showMissile"), 1);
    EXPECT_EQ(layer_->getPropsArray()->count(), props + 2);
}

// One row of the side table. The side is used both as the test's name and in its failure messages.
struct GreetingBlockTouch {
    const char* side;
    b2Vec2 normal;  // from the hero toward the block
    bool bites;
};

class Stage1_4GreetingBlockTest : public Stage1_4LayerTest,
                                  public ::testing::WithParamInterface<GreetingBlockTouch> {};

TEST_P(Stage1_4GreetingBlockTest, BitesOnlyAHeroBelowIt) {
    const GreetingBlockTouch& touch = GetParam();
    layer_->PlayerWithPropsBeginContactCallback(hero(), layer_->getHelloBlock(), nullptr, touch.normal);
    EXPECT_EQ(hero()->isDead(), touch.bites) << touch.side;
    // No frame is stepped after the touch, so a queued job is still there to be counted. The death
    // is already visible because the callback sets it without waiting for the job.
    EXPECT_EQ(layer_->getCachedJobCount(), touch.bites ? 1u : 0u) << touch.side;
}

INSTANTIATE_TEST_SUITE_P(Sides, Stage1_4GreetingBlockTest,
                         ::testing::Values(GreetingBlockTouch{"Below", b2Vec2(0, 1), true},
                                           GreetingBlockTouch{"OnTop", b2Vec2(0, -1), false},
                                           GreetingBlockTouch{"AtItsLeft", b2Vec2(1, 0), false},
                                           GreetingBlockTouch{"AtItsRight", b2Vec2(-1, 0), false}),
                         [](const ::testing::TestParamInfo<GreetingBlockTouch>& info) {
                             // gtest builds the test name from this, so each side must be unique
                             // and hold only letters, digits and underscores.
                             return info.param.side;
                         });

TEST_F(Stage1_4LayerTest, AfterTheRowFellTheGreetingBlockBitesWithoutShowingTeeth) {
    layer_->upperFall();
    layer_->PlayerWithPropsBeginContactCallback(hero(), layer_->getHelloBlock(), nullptr, b2Vec2(0, 1));
    EXPECT_TRUE(hero()->isDead());
    // The bite still kills, but with the row down it leaves the queue empty, where a bite before
    // the fall queues one job.
    EXPECT_EQ(layer_->getCachedJobCount(), 0u);
}

TEST_F(Stage1_4LayerTest, TheFallenRowKillsAndLaunchesNoMissiles) {
    layer_->upperFall();
    b2Body* body = upperRowBrick()->getBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_GT(body->GetMass(), 0.0f);
    // The same downward normal that launches missiles while the row is up; once it has fallen,
    // landing on it kills instead.
    layer_->PlayerWithPropsBeginContactCallback(hero(), upperRowBrick(), nullptr, b2Vec2(0, -1));
    EXPECT_TRUE(hero()->isDead());
    EXPECT_FALSE(layer_->isMissilesFired());
}
