/*
 * Drives the on-screen pad with queued touches and checks the calls its delegate receives, along
 * with the picture each button shows. A test queues begin, move, end or cancel events on the
 * shared dispatcher, and one frame delivers them in order to the pad, which calls a delegate that
 * logs each call as a word. Since the log keeps order and repeats, comparing it whole also shows
 * that no extra call was made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "stage/DPadLayer.h"

namespace {

// Writes down every call the pad makes.
class RecordingDelegate : public DPadDelegate {
public:
    void directTouchBeginOrMove(eDirection direction) override {
        // Any direction other than left is logged as "right".
        calls.push_back(direction == kDirectionLeft ? "left" : "right");
    }
    void directTouchEnd() override { calls.push_back("direction-end"); }
    void jumpTouchBeginOrMove() override { calls.push_back("jump"); }
    void jumpTouchEnd() override { calls.push_back("jump-end"); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// The first three points are the buttons' home positions. The two empty ones touch no button and
// lie at x 300 and 500, one in each half of the pad, because the half decides which end call a
// lifted finger sends.
const eng::Vec2 kLeft(50, 48);
const eng::Vec2 kRight(140, 48);
const eng::Vec2 kFunction(718, 48);
const eng::Vec2 kEmptyLeftHalf(300, 300);
const eng::Vec2 kEmptyRightHalf(500, 300);

class DPadLayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        eng::Scene* scene = eng::Scene::create();
        // The scene has to be running before the pad joins it, so that touches delivered by a
        // frame can reach the pad.
        eng::Director::getInstance().runWithScene(scene);
        pad = DPadLayer::create();
        ASSERT_NE(pad, nullptr);
        pad->setDelegate(&delegate);
        scene->addChild(pad, 1);
    }
    // Queues the events and delivers them in one frame.
    static void frame() { steps(1); }
    static eng::TouchDispatcher& input() { return eng::TouchDispatcher::getInstance(); }

    DPadLayer* pad = nullptr;
    RecordingDelegate delegate;
};

TEST_F(DPadLayerTest, ButtonsSitAtTheirHomeSpots) {
    EXPECT_EQ(pad->getBtnLeft()->getPosition(), kLeft);
    EXPECT_EQ(pad->getBtnRight()->getPosition(), kRight);
    EXPECT_EQ(pad->getBtnJump()->getPosition(), kFunction);
    pad->moveJumpBtnLocation(true);
    // Only the height changes, from 48 to 430, and passing false brings the button back to its
    // home spot.
    EXPECT_EQ(pad->getBtnJump()->getPosition(), eng::Vec2(718, 430));
    pad->moveJumpBtnLocation(false);
    EXPECT_EQ(pad->getBtnJump()->getPosition(), kFunction);
}

TEST_F(DPadLayerTest, HoldingAnArrowWhileTheOtherFingerJumps) {
    input().queueBegan(1, kLeft);
    frame();
    input().queueBegan(2, kFunction);
    frame();
    EXPECT_EQ(pad->getBtnJump()->getImageName(), "Thumb_dpad_jump_pressed.png");
    input().queueEnded(2, kFunction);
    frame();
    // The second finger adds only its own pair of calls: the held arrow is neither ended nor sent
    // again, and it keeps its pressed picture.
    EXPECT_EQ(delegate.calls, (Calls{"left", "jump", "jump-end"}));
    EXPECT_EQ(pad->getBtnLeft()->getImageName(), "Thumb_dpad_left_pressed.png");
    EXPECT_EQ(pad->getBtnJump()->getImageName(), "Thumb_dpad_jump.png");
}

TEST_F(DPadLayerTest, SlidingSwitchesArrowsAndEmptySpaceKeepsTheLastOne) {
    // All four events arrive within one frame, yet each is handled in turn. Left and right are
    // logged, while the empty spot and the function button add nothing, so the right arrow stays
    // pressed.
    input().queueBegan(1, kLeft);
    input().queueMoved(1, kRight);
    input().queueMoved(1, kEmptyLeftHalf);
    // Sliding onto the function button presses nothing.
    input().queueMoved(1, kFunction);
    frame();
    EXPECT_EQ(delegate.calls, (Calls{"left", "right"}));
    EXPECT_EQ(pad->getBtnLeft()->getImageName(), "Thumb_dpad_left.png");
    EXPECT_EQ(pad->getBtnRight()->getImageName(), "Thumb_dpad_right_pressed.png");
}

TEST_F(DPadLayerTest, WhereAFingerIsLiftedDecidesWhatEnds) {
    const struct {
        const char* name;
        eng::Vec2 down, up;
        Calls calls;
    } cases[] = {
        {"lifted on the left half, never on an arrow", kEmptyLeftHalf, kEmptyLeftHalf, {"direction-end"}},
        {"began on an arrow, lifted on the right half", kLeft, kEmptyRightHalf, {"left", "jump-end"}},
        {"began on the button, lifted on the left half",
         kFunction,
         kEmptyLeftHalf,
         {"jump", "direction-end"}},
    };
    int id = 0;
    for (const auto& c : cases) {
        delegate.calls.clear();
        // Each case uses a new touch id and a cleared log, so nothing carries over from the case
        // before.
        input().queueBegan(++id, c.down);
        input().queueEnded(id, c.up);
        frame();
        EXPECT_EQ(delegate.calls, c.calls) << c.name;
    }
}

TEST_F(DPadLayerTest, ACancelledTouchEndsLikeALiftedOne) {
    input().queueBegan(1, kRight);
    input().queueBegan(2, kFunction);
    frame();
    input().queueCancelAll();
    frame();
    // The ends come in the order the fingers went down, each chosen by where its finger was: x 140
    // ends the direction, x 718 ends the jump.
    EXPECT_EQ(delegate.calls, (Calls{"right", "jump", "direction-end", "jump-end"}));
    EXPECT_EQ(pad->getBtnRight()->getImageName(), "Thumb_dpad_right.png");
}

TEST_F(DPadLayerTest, RemovedButtonsTakeNoTouchesAndSendNoEnds) {
    pad->showFunc1Button(false);
    pad->removeDirectionButtons();
    // The getters return null once a button is removed, so callers must check before using one.
    EXPECT_EQ(pad->getBtnJump(), nullptr);
    EXPECT_EQ(pad->getBtnLeft(), nullptr);
    EXPECT_EQ(pad->getBtnRight(), nullptr);
    for (const eng::Vec2& spot : {kLeft, kRight, kFunction, kEmptyLeftHalf}) {
        // One id can serve all four spots because each touch ends before the next begins.
        input().queueBegan(1, spot);
        input().queueEnded(1, spot);
    }
    frame();
    // Even the empty left half stays silent, though a lift there sends "direction-end" while the
    // arrows exist.
    EXPECT_TRUE(delegate.calls.empty());
    // Shown again, the button keeps the kind it had.
    pad->setFunc1Button(kFuncSwitch);
    pad->showFunc1Button(false);
    pad->showFunc1Button(true);
    // The button comes back with the switch picture, so hiding it does not reset the kind to jump.
    EXPECT_EQ(pad->getBtnJump()->getImageName(), "Thumb_dpad_switch.png");
}

TEST_F(DPadLayerTest, EveryKindSendsTheJumpCallsWithItsOwnPictures) {
    const struct {
        eFunc kind;
        const char* normal;
        const char* pressed;
    } cases[] = {
        {kFuncFire, "Thumb_dpad_fire.png", "Thumb_dpad_fire_pressed.png"},
        {kFuncSwitch, "Thumb_dpad_switch.png", "Thumb_dpad_switch_pressed.png"},
        {kFuncJump, "Thumb_dpad_jump.png", "Thumb_dpad_jump_pressed.png"},
    };
    for (const auto& c : cases) {
        delegate.calls.clear();
        pad->setFunc1Button(c.kind);
        EXPECT_EQ(pad->getBtnJump()->getImageName(), c.normal);
        input().queueBegan(1, kFunction);
        // A frame runs between begin and end because the pressed picture can only be seen while
        // the finger is down.
        frame();
        EXPECT_EQ(pad->getBtnJump()->getImageName(), c.pressed);
        input().queueEnded(1, kFunction);
        frame();
        // The kind changes the pictures only; fire and switch reach the delegate through the same
        // two jump calls.
        EXPECT_EQ(delegate.calls, (Calls{"jump", "jump-end"})) << c.normal;
    }
}

TEST_F(DPadLayerTest, ADisabledPadReachesNoDelegateAndKeepsItsButtons) {
    // Disabling touch leaves the buttons in place and visible, unlike removing them.
    pad->setTouchEnabled(false);
    input().queueBegan(1, kLeft);
    input().queueBegan(2, kFunction);
    input().queueEnded(1, kLeft);
    frame();
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_TRUE(pad->getBtnLeft()->isVisible());
    EXPECT_TRUE(pad->getBtnJump()->isVisible());
}

}  // namespace
