/*
 * Feeds finished touches, viewpoints and saw contacts straight into a running stage and checks the
 * swipe counters, block speeds, view position and trace events. drag() builds a touch that holds
 * both its start and its end, which touchesEnded() judges as a swipe or not. The saw tests prepare
 * the stage before they report a contact, since the outcome depends on what was done earlier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "physics/Player.h"
#include "physics/ThornyObject.h"
#include "stages/Stage4_6Layer.h"
#include "stages/Stage4_6Scene.h"

namespace {

class Stage4_6LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        std::vector<std::string> rows(16, std::string(102, '.'));
        // Four ground rows of 24 points put the floor's top at 96; 102 columns make 2448 points,
        // three views of 816.
        for (int i = 0; i < 4; ++i) rows.push_back(std::string(102, '#'));
        writeMap("TMX_4_6.tmx", rows);
        struct Picture {
            const char* name;
            int width, height;
        };
        for (const Picture& picture :
             {Picture{"Stage4_6_block_top.png", 800, 336}, Picture{"Stage4_6_block_bottom.png", 800, 336},
              Picture{"Stage4_6_face.png", 120, 100}, Picture{"Stage4_6_text1.png", 360, 60},
              Picture{"Stage4_6_text2.png", 400, 40}, Picture{"Stage4_6_open_normal.png", 120, 60},
              Picture{"Stage4_6_open_pressed.png", 120, 60}, Picture{"Stage4_6_hello1.png", 240, 96},
              Picture{"Stage4_6_hello2.png", 240, 96}, Picture{"Saw_48x12_left.png", 12, 48},
              Picture{"Saw_48x12_right.png", 12, 48}, Picture{"Saw2_24x12_bottom.png", 24, 12}}) {
            writePicture(picture.name, picture.width, picture.height);
        }
        layer = runStage<Stage4_6Scene, Stage4_6Layer>();
        ASSERT_NE(layer, nullptr);
    }

    // One touch from start to end, ended as the dispatcher ends a set.
    eng::Touch* drag(eng::Vec2 start, eng::Vec2 end) {
        // A new id for each call keeps two drags with equal points distinct touches.
        eng::Touch* touch = eng::Touch::create(++lastTouchId, start);
        touch->moveTo(end);
        return touch;
    }

    Stage4_6Layer* layer = nullptr;
    int lastTouchId = 0;
};

TEST_F(Stage4_6LayerTest, OnlyVerticalTravelOverEightyPointsIsASwipe) {
    struct Case {
        eng::Vec2 start, end;
        int topSpent, bottomSpent;
    };
    // Only the vertical part counts: 150 to 230 is exactly 80 and spends nothing, 231 makes 81 and
    // spends a top swipe; downwards, 300 to 219 spends a bottom one. A slanted path passes if it
    // rises enough, while 400 points sideways with a rise of 10 do not.
    const Case cases[] = {
        {{600, 150}, {600, 230}, 0, 0}, {{600, 150}, {600, 231}, 1, 0}, {{450, 150}, {600, 240}, 1, 0},
        {{300, 200}, {700, 210}, 0, 0}, {{600, 300}, {600, 220}, 0, 0}, {{600, 300}, {600, 219}, 0, 1},
        {{50, 48}, {50, 130}, 1, 0},
    };
    for (const Case& c : cases) {
        const int top = layer->getTopSwipesLeft(), bottom = layer->getBottomSwipesLeft();
        layer->touchesEnded({drag(c.start, c.end)});
        EXPECT_EQ(top - layer->getTopSwipesLeft(), c.topSpent) << c.start.x << "," << c.start.y;
        EXPECT_EQ(bottom - layer->getBottomSwipesLeft(), c.bottomSpent) << c.start.x << "," << c.start.y;
    }
}

TEST_F(Stage4_6LayerTest, ATouchCountsOnceAndIsForgottenWhenItEnds) {
    eng::Touch* swipe = drag({600, 150}, {600, 300});
    // The first entry takes the top counter from 2 to 1; the third, a separate touch, comes after
    // the repeat and is not counted.
    layer->touchesEnded({swipe, swipe, drag({600, 150}, {600, 300})});
    // The repeated touch stops the set, as it always has.
    EXPECT_EQ(layer->getTopSwipesLeft(), 1);
    EXPECT_TRUE(layer->getTouchAlreadyHandledArray()->empty());
}

TEST_F(Stage4_6LayerTest, SwipesAfterTheEndBrakeNothingAndDeathFreezesTheBlocks) {
    layer->gotoDead();
    layer->touchesEnded({drag({600, 150}, {600, 300}), drag({600, 300}, {600, 150})});
    EXPECT_EQ(layer->getTopSwipesLeft(), 2);
    EXPECT_EQ(layer->getBottomSwipesLeft(), 2);
    EXPECT_EQ(layer->getBlockTop()->getBody()->GetLinearVelocity(), b2Vec2(0, 0));
    EXPECT_EQ(layer->getBlockBottom()->getBody()->GetLinearVelocity(), b2Vec2(0, 0));
}

TEST_F(Stage4_6LayerTest, ViewSnapsToTheScreenOfTheHerosCentre) {
    // The middle view owns both of its edges: 816 and 1632 both give -816, and only past 1632 does
    // the view jump to -1632.
    const struct {
        float x, viewX;
    } cases[] = {{0, 0},       {815.9f, 0},      {816, -816},  {1224, -816},
                 {1632, -816}, {1632.1f, -1632}, {2440, -1632}};
    for (const auto& c : cases) {
        layer->setViewpointCenter(eng::Vec2(c.x, 400));
        EXPECT_FLOAT_EQ(layer->getPositionX(), c.viewX) << c.x;
        EXPECT_FLOAT_EQ(layer->getPositionY(), 0) << c.x;
    }
}

TEST_F(Stage4_6LayerTest, LeftColumnTouchedTwiceInOneStepBurstsOnce) {
    // Two slides each way and the hidden button are the two conditions under which the left column
    // bursts instead of killing; the next test leaves the slides out.
    for (bool up : {true, true, false, false}) layer->slide(up);
    layer->hiddenBtnCallback(nullptr);
    ThornyObject* lower = layer->getLeftSawArray()->objectAtIndex(2);
    ThornyObject* upper = layer->getLeftSawArray()->objectAtIndex(3);
    layer->PlayerWithPropsBeginContactCallback(layer->getPlayer(), lower, nullptr, b2Vec2(-1, 0));
    layer->PlayerWithPropsBeginContactCallback(layer->getPlayer(), upper, nullptr, b2Vec2(-1, 0));
    steps(2);
    std::vector<std::string> columns;
    for (const SeenEvent& burst : events("burst"))
        columns.push_back(std::get<std::string>(burst.fields[0].second));
    // Two left saws were touched, yet "left" stands here once, after "right".
    EXPECT_EQ(columns, (std::vector<std::string>{"right", "left"}));
    EXPECT_TRUE(events("dead").empty());
    // The whole column goes, not just the two saws touched.
    for (ThornyObject* saw : *layer->getLeftSawArray()) EXPECT_TRUE(saw->isDestroyed());
}

TEST_F(Stage4_6LayerTest, LeftColumnKillsUnlessBothConditionsHold) {
    layer->hiddenBtnCallback(nullptr);
    ThornyObject* saw = layer->getLeftSawArray()->objectAtIndex(2);
    layer->PlayerWithPropsBeginContactCallback(layer->getPlayer(), saw, nullptr, b2Vec2(-1, 0));
    // Death comes inside the contact call, with no frame run in between.
    EXPECT_EQ(events("dead").size(), 1u);
    EXPECT_EQ(layer->getCachedJobCount(), 0u);
}

}  // namespace
