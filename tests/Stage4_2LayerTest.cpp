#include <gtest/gtest.h>

#include <cmath>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "physics/B2Tool.h"
#include "physics/ScaleUnknownBrick.h"
#include "stages/Stage4_2Layer.h"
#include "stages/Stage4_2Scene.h"

// What no script can reach: the tune's closing note played on the flown brick, knocks after
// it, knocks that are no musical brick, and the flown brick's chase in frames of no time.
class Stage4_2LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        layer = runStage<Stage4_2Scene, Stage4_2Layer>();
        ASSERT_NE(layer, nullptr);
        for (eng::Node* child : layer->getChildren()) {
            if (auto* brick = dynamic_cast<ScaleUnknownBrick*>(child)) bricks[brick->getNote() - 1] = brick;
        }
        for (ScaleUnknownBrick* brick : bricks) ASSERT_NE(brick, nullptr);
        ASSERT_EQ(layer->getUnknown1(), bricks[0]);
    }

    // The thirteen notes the hero can reach.
    void playReachableTune() {
        for (int i = 0; i < Stage4_2Layer::kTuneLength - 1; ++i)
            layer->onActivate(bricks[Stage4_2Layer::kTune[i] - 1]);
    }
    long long wrongMarks() const { return static_cast<long long>(events("wrong").size()); }

    Stage4_2Layer* layer = nullptr;
    ScaleUnknownBrick* bricks[7] = {};
};

TEST_F(Stage4_2LayerTest, TheClosingNoteOnTheFlownBrickCountsThenEveryKnockKills) {
    playReachableTune();
    ASSERT_TRUE(layer->isTuneComplete());
    layer->onActivate(bricks[0]);
    EXPECT_EQ(layer->getNotesMatched(), 14);
    EXPECT_FALSE(layer->isGameOver());
    // The whole tune is played: note 1 again is one note too many, and no wrong mark shows.
    layer->onActivate(bricks[0]);
    EXPECT_TRUE(layer->isGameOver());
    EXPECT_EQ(layer->getNotesMatched(), 14);
    EXPECT_EQ(wrongMarks(), 0);
}

TEST_F(Stage4_2LayerTest, OnlyMusicalBricksPlayNotes) {
    layer->onActivate(nullptr);
    UnknownBrick* plain = UnknownBrick::create();
    ASSERT_NE(plain, nullptr);
    layer->onActivate(plain);
    EXPECT_EQ(layer->getNotesMatched(), 0);
    EXPECT_FALSE(layer->isGameOver());
    EXPECT_TRUE(events("note").empty());
}

TEST_F(Stage4_2LayerTest, FlownBrickChasesItsPictureWithoutDividingByAFrameOfNoTime) {
    playReachableTune();
    steps(3);  // mid-flight: the body is a step behind its picture
    GameObject* brick = layer->getUnknown1();
    b2Body* body = brick->getBody();
    ASSERT_NE(body, nullptr);
    // Updating the layer alone runs no actions, so the picture holds still from here.
    const eng::Vec2 picture = brick->getPosition();
    const eng::Vec2 before = B2Tool::toPoints(body->GetPosition());
    ASSERT_GT((picture - before).x * (picture - before).x + (picture - before).y * (picture - before).y,
              1.0f);
    // A frame of no time steps nothing and leaves a finite velocity.
    layer->update(0);
    EXPECT_TRUE(std::isfinite(body->GetLinearVelocity().x) && std::isfinite(body->GetLinearVelocity().y));
    EXPECT_EQ(B2Tool::toPoints(body->GetPosition()), before);
    // A stalled frame steps by the longest step only; the chase uses that step, so the body lands
    // on its picture and stays.
    layer->update(2.0f);
    layer->update(2.0f);
    const eng::Vec2 centre = B2Tool::toPoints(body->GetPosition());
    EXPECT_NEAR(centre.x, picture.x, 1e-3);
    EXPECT_NEAR(centre.y, picture.y, 1e-3);
    EXPECT_NEAR(body->GetLinearVelocity().Length(), 0, 1e-3);
    EXPECT_EQ(body->GetType(), b2_kinematicBody);
}
