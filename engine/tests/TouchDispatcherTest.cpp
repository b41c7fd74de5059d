/*
 * Queues touches and back key presses on the TouchDispatcher and compares who hears them, and in
 * what order. Queued events reach the listeners when dispatch runs, so a test first registers
 * listeners, then queues, then dispatches. Each Ear writes into one shared list, which makes the
 * order between different listeners visible.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Touch.h"

namespace eng {
namespace {

// Outlives a single test, so SetUp empties it.
std::vector<std::string> heard;

class Ear : public TouchListener, public BackKeyListener {
public:
    explicit Ear(std::string name) : name_(std::move(name)) {}
    void touchesBegan(const TouchSet& touches) override { note("began", touches); }
    void touchesMoved(const TouchSet& touches) override { note("moved", touches); }
    void touchesEnded(const TouchSet& touches) override { note("ended", touches); }
    void touchesCancelled(const TouchSet& touches) override { note("cancelled", touches); }
    void keyBackClicked() override { heard.push_back(name_ + " back"); }
    std::vector<Touch*> seen;

private:
    // Adds an entry per touch rather than per call, so the expected lists do not depend on how
    // touches are grouped into sets. The pointers in seen carry no reference: a test that reads
    // one after its touch has ended must retain it first.
    void note(const char* phase, const TouchSet& touches) {
        for (Touch* t : touches) {
            heard.push_back(name_ + " " + phase);
            seen.push_back(t);
        }
    }
    std::string name_;
};

class TouchDispatcherTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        heard.clear();
    }
    TouchDispatcher& dispatcher() { return TouchDispatcher::getInstance(); }
};

TEST_F(TouchDispatcherTest, HigherPriorityFirstThenTheMostRecent) {
    Ear a("a"), b("b"), c("c");
    dispatcher().addListener(&a, 0);
    dispatcher().addListener(&b, 0);
    dispatcher().addListener(&c, 5);
    dispatcher().addListener(&a, 0);  // already there: no second delivery
    dispatcher().queueBegan(1, Vec2(10, 10));
    dispatcher().dispatch();
    // Priority 5 wins, then b goes before a because it was added later. The repeated add of a did
    // not move it to the front either.
    EXPECT_EQ(heard, (std::vector<std::string>{"c began", "b began", "a began"}));
}

// Removes one listener and adds another from inside its own callback.
class Rearranger : public Ear {
public:
    Rearranger(Ear* victim, Ear* newcomer) : Ear("r"), victim_(victim), newcomer_(newcomer) {}
    void touchesBegan(const TouchSet& touches) override {
        Ear::touchesBegan(touches);
        // The victim has the lower priority and has not been told of this touch yet when it is
        // removed.
        TouchDispatcher::getInstance().removeListener(victim_);
        TouchDispatcher::getInstance().addListener(newcomer_, 10);
    }

private:
    Ear* victim_;
    Ear* newcomer_;
};

TEST_F(TouchDispatcherTest, ChangesDuringADispatchTakeEffectAfterIt) {
    Ear victim("victim"), newcomer("new");
    Rearranger r(&victim, &newcomer);
    dispatcher().addListener(&victim, 0);
    dispatcher().addListener(&r, 1);
    dispatcher().queueBegan(1, Vec2(10, 10));
    dispatcher().queueEnded(1, Vec2(10, 10));
    dispatcher().dispatch();
    // The victim hears nothing, though it was registered when both events were queued, so a
    // removal counts at once. The newcomer misses even the second event, so an addition waits for
    // the next dispatch.
    EXPECT_EQ(heard, (std::vector<std::string>{"r began", "r ended"}));

    heard.clear();
    dispatcher().queueBegan(2, Vec2(10, 10));
    dispatcher().dispatch();
    // Here r repeats its removal and its add; both must be harmless, and the newcomer with
    // priority 10 is told once, ahead of r.
    EXPECT_EQ(heard, (std::vector<std::string>{"new began", "r began"}));
}

TEST_F(TouchDispatcherTest, TouchesKeepStartPreviousAndCurrentAndIdsAreNeverReused) {
    Ear ear("e");
    dispatcher().addListener(&ear);
    dispatcher().queueBegan(7, Vec2(1, 2));
    dispatcher().queueMoved(7, Vec2(3, 4));
    dispatcher().queueMoved(7, Vec2(5, 6));
    dispatcher().dispatch();
    // The two moves arrive one by one, not merged into the last.
    ASSERT_EQ(ear.seen.size(), 3u);
    Touch* touch = ear.seen.back();
    EXPECT_EQ(touch->getStartLocation(), Vec2(1, 2));
    // Previous is the position before the latest move, not the start: (3, 4) once the touch has
    // reached (5, 6).
    EXPECT_EQ(touch->getPreviousLocation(), Vec2(3, 4));
    EXPECT_EQ(touch->getLocation(), Vec2(5, 6));
    EXPECT_TRUE(dispatcher().isDown(7));
    // The 7 names the source of the touch, while getID numbers the touch itself.
    int firstId = touch->getID();
    touch->retain();  // as a game keeps touches in an array

    dispatcher().queueEnded(7, Vec2(9, 9));
    dispatcher().queueBegan(7, Vec2(1, 2));
    dispatcher().dispatch();
    EXPECT_EQ(touch->getLocation(), Vec2(9, 9));
    // Source 7 went up and down again, which makes a new Touch. The old one is still retained, so
    // its memory cannot have been given to the new one and comparing pointers is meaningful.
    EXPECT_NE(ear.seen.back(), touch);
    EXPECT_NE(ear.seen.back()->getID(), firstId);
    touch->release();
}

TEST_F(TouchDispatcherTest, EventsOfSourcesThatAreNotDownAreDropped) {
    Ear ear("e");
    dispatcher().addListener(&ear);
    dispatcher().queueMoved(3, Vec2(1, 1));
    dispatcher().queueEnded(3, Vec2(1, 1));
    dispatcher().queueCancelled(3);
    dispatcher().dispatch();
    EXPECT_TRUE(heard.empty());
}

TEST_F(TouchDispatcherTest, CancelAllEndsEveryHeldTouchAsCancelled) {
    Ear ear("e");
    dispatcher().addListener(&ear);
    dispatcher().queueBegan(1, Vec2(1, 1));
    dispatcher().queueBegan(2, Vec2(2, 2));
    // Queued before either touch has been delivered, yet it must cover both of them.
    dispatcher().queueCancelAll();
    dispatcher().dispatch();
    EXPECT_EQ(heard, (std::vector<std::string>{"e began", "e began", "e cancelled", "e cancelled"}));
    EXPECT_FALSE(dispatcher().isDown(1));
}

TEST_F(TouchDispatcherTest, BackKeyReachesEveryRegisteredListener) {
    Ear a("a"), b("b"), c("c");
    dispatcher().addBackKeyListener(&a);
    dispatcher().addBackKeyListener(&b);
    dispatcher().addBackKeyListener(&c);
    dispatcher().removeBackKeyListener(&b);
    dispatcher().queueBackKey();
    dispatcher().dispatch();
    // Like touches, the key goes to the latest listener first; c does not keep it from a.
    EXPECT_EQ(heard, (std::vector<std::string>{"c back", "a back"}));
}

}  // namespace
}  // namespace eng
