/*
 * Pins down on which engine step timers and per-frame updates run, at 60 steps per second. The
 * node classes note the director's frame count in their callbacks, and the tests advance the
 * engine by a fixed number of steps and compare the recorded numbers exactly. These numbers are
 * absolute, so they hold only if the count starts from zero in each test. Other tests change the
 * schedule from inside a callback, or take a node out of the scene and put it back.
 */
#include <cmath>
#include <vector>

#include "EngineTest.h"
#include "engine/Director.h"

namespace eng {
namespace {

// Records on which step each of its callbacks ran.
class Clock : public Node {
public:
    ENG_CREATE(Clock)

    unsigned long long now() const { return Director::getInstance().getFrameCount(); }
    // Keeps the step and the reported time side by side, so entry i of both lists belongs to the
    // same firing.
    void tick(float elapsed) {
        fired.push_back(now());
        elapsedSeen.push_back(elapsed);
    }
    void update(float) override { updates.push_back(now()); }

    std::vector<unsigned long long> fired;
    std::vector<float> elapsedSeen;
    std::vector<unsigned long long> updates;
};

// A timetable of one-shots, each scheduling the next from its own callback.
class Timetable : public Clock {
public:
    ENG_CREATE(Timetable)
    void start() { scheduleOnce(schedule_selector(Timetable::first), 3.0f); }
    void first(float) {
        fired.push_back(now());
        scheduleOnce(schedule_selector(Timetable::second), 4.0f);
    }
    void second(float) {
        fired.push_back(now());
        scheduleOnce(schedule_selector(Timetable::third), 6.0f);
    }
    void third(float) {
        fired.push_back(now());
        scheduleOnce(schedule_selector(Timetable::fourth), 4.0f);
    }
    void fourth(float) { fired.push_back(now()); }
};

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, OneShotFiresOnceAfterExactStepCount) {
    Clock* clock = runInScene(Clock::create());
    clock->scheduleOnce(schedule_selector(Clock::tick), 3.0f);
    // 3.0 s are 180 steps, so after 179 nothing may have fired yet, and one more step must do it.
    steps(179);
    EXPECT_TRUE(clock->fired.empty());
    steps(1);
    ASSERT_EQ(clock->fired, std::vector<unsigned long long>{180});
    // The callback is told the whole time waited, not the length of the last step.
    EXPECT_NEAR(clock->elapsedSeen[0], 3.0f, 1e-5);
    // A one-shot that has fired no longer counts as scheduled, which is what allows scheduling it
    // again.
    EXPECT_FALSE(clock->isScheduled(schedule_selector(Clock::tick)));
    steps(400);
    EXPECT_EQ(clock->fired.size(), 1u);
}

TEST_F(SchedulerTest, ChainedOneShotsKeepTheirTimetable) {
    Timetable* table = runInScene(Timetable::create());
    table->start();
    steps(1100);
    // Each delay counts from the step of the callback that asked for it: 180, then 180 + 240 =
    // 420, 420 + 360 = 780 and 780 + 240 = 1020.
    EXPECT_EQ(table->fired, (std::vector<unsigned long long>{180, 420, 780, 1020}));
}

TEST_F(SchedulerTest, RepeatingIntervalTakesRoundedSixtiethsAndReportsElapsed) {
    struct Case {
        float interval;
        unsigned long long steps;
    };
    // Several of these intervals are not exact as floats. 0.1f * 60 is slightly above 6 and 0.7f *
    // 60 slightly below 42, so rounding always up would give 7 steps and cutting off would give
    // 41; only rounding to the nearest step fits both.
    for (Case c : {Case{0.1f, 6}, Case{0.3f, 18}, Case{0.5f, 30}, Case{0.7f, 42}, Case{1.0f, 60},
                   Case{1.5f, 90}, Case{3.0f, 180}}) {
        SCOPED_TRACE(c.interval);
        Clock* clock = runInScene(Clock::create());
        clock->schedule(schedule_selector(Clock::tick), c.interval);
        steps(int(c.steps * 3));
        ASSERT_EQ(clock->fired.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // Exact multiples, so no error may build up from one firing to the next.
            EXPECT_EQ(clock->fired[i], c.steps * (i + 1));
            EXPECT_NEAR(clock->elapsedSeen[i], c.interval, 1e-5);
        }
        // Brings the frame count back to zero; the next interval's expected steps are counted from
        // there.
        resetEngine();
    }
}

TEST_F(SchedulerTest, DelayThenIntervalAndRepeatCount) {
    Clock* clock = runInScene(Clock::create());
    // First after 0.5 s, then every 0.2 s, three firings in all.
    clock->schedule(schedule_selector(Clock::tick), 0.2f, 2, 0.5f);
    steps(200);
    // 0.5 s are 30 steps and 0.2 s are 12, giving 30, 42 and 54. The count of 2 means two repeats
    // after the first firing.
    EXPECT_EQ(clock->fired, (std::vector<unsigned long long>{30, 42, 54}));
}

TEST_F(SchedulerTest, SchedulingAnAlreadyScheduledTimerNeitherDuplicatesNorRestarts) {
    Clock* clock = runInScene(Clock::create());
    clock->schedule(schedule_selector(Clock::tick), 1.0f);
    steps(30);
    clock->schedule(schedule_selector(Clock::tick), 1.0f);
    clock->scheduleOnce(schedule_selector(Clock::tick), 0.1f);
    steps(90);
    // Had the second call restarted the timer at step 30, it would fire at 90; had the one-shot
    // been taken, it would fire at 36. Both calls leave the running timer as it was.
    EXPECT_EQ(clock->fired, (std::vector<unsigned long long>{60, 120}));
}

TEST_F(SchedulerTest, OneShotWithNoDelayFiresAtTheNextStep) {
    Clock* clock = runInScene(Clock::create());
    steps(5);
    clock->scheduleOnce(schedule_selector(Clock::tick), 0);
    steps(3);
    // A delay of zero still waits for a step: asked for after step 5, it fires in step 6, and only
    // once.
    EXPECT_EQ(clock->fired, std::vector<unsigned long long>{6});
}

// Unschedules itself on its second firing, and a fresh one-shot may be scheduled again.
class SelfStopping : public Clock {
public:
    // The tick below hides Clock::tick, which is not virtual, so a selector has to name
    // SelfStopping::tick to reach it.
    ENG_CREATE(SelfStopping)
    void tick(float) {
        fired.push_back(now());
        if (fired.size() == 2) unschedule(schedule_selector(SelfStopping::tick));
    }
    void once(float) {
        fired.push_back(now());
        // Scheduling a timer that is still active has no effect, so the one-shot must already
        // count as finished when its callback runs, or the chain would end here.
        scheduleOnce(schedule_selector(SelfStopping::once), 0.5f);
    }
};

TEST_F(SchedulerTest, TimerMayUnscheduleOrRescheduleItselfFromItsCallback) {
    SelfStopping* clock = runInScene(SelfStopping::create());
    clock->schedule(schedule_selector(SelfStopping::tick), 0.1f);
    steps(60);
    EXPECT_EQ(clock->fired, (std::vector<unsigned long long>{6, 12}));

    clock->fired.clear();
    clock->scheduleOnce(schedule_selector(SelfStopping::once), 0.5f);
    steps(90);
    // Step 60 is the start, and 0.5 s are 30 steps, so the chain fires at 90, 120 and 150, the
    // last of the 90 steps.
    EXPECT_EQ(clock->fired, (std::vector<unsigned long long>{90, 120, 150}));
}

TEST_F(SchedulerTest, TimersOfANodeThatIsNotRunningWaitForItsEntry) {
    Scene* scene = runScene();
    Clock* clock = Clock::create();
    // The test holds the node itself, because it has no parent at first and loses its parent again
    // later; the release at the end balances this.
    clock->retain();
    clock->schedule(schedule_selector(Clock::tick), 1.0f);
    clock->scheduleUpdate();
    steps(100);
    EXPECT_TRUE(clock->fired.empty());
    EXPECT_TRUE(clock->updates.empty());

    scene->addChild(clock);  // entered between steps 100 and 101
    steps(60);
    // The 100 steps before entry do not count: the 60 steps of the interval are 101 to 160.
    EXPECT_EQ(clock->fired, std::vector<unsigned long long>{160});
    EXPECT_EQ(clock->updates.front(), 101u);

    // Taken out without clean-up: paused, then going on where it stopped.
    clock->removeFromParentAndCleanup(false);
    steps(100);
    EXPECT_EQ(clock->updates.back(), 160u);
    scene->addChild(clock);
    steps(60);
    // Removed after step 160, the node sits out 161 to 260 and needs 60 more steps, so it fires at
    // 320. If time had gone on during the pause, it would have fired earlier.
    EXPECT_EQ(clock->fired, (std::vector<unsigned long long>{160, 320}));
    clock->release();
}

TEST_F(SchedulerTest, PerFrameUpdatesRunInSchedulingOrderBeforeTimers) {
    // A local class cannot use its function's ordinary local variables, so the list is static, and
    // it is emptied first because it outlives a single run of the test.
    static std::vector<int> order;
    order.clear();
    struct Tagged : public Node {
        static Tagged* make(int tag) {
            auto* n = new Tagged();
            n->setTag(tag);
            n->autorelease();
            return n;
        }
        void update(float dt) override {
            EXPECT_FLOAT_EQ(dt, float(Director::kStep));
            order.push_back(getTag());
        }
        void tick(float) { order.push_back(100 + getTag()); }
    };
    Scene* scene = runScene();
    for (int tag : {3, 1, 2}) {
        Tagged* n = Tagged::make(tag);
        // The z order -tag would arrange the nodes as 3, 2, 1, which differs from the scheduling
        // order 3, 1, 2, so the result shows which of the two decides.
        scene->addChild(n, -tag);
        n->schedule(schedule_selector(Tagged::tick), 0);
        n->scheduleUpdate();
        // The second call must not lead to a second update in the same step.
        n->scheduleUpdate();
    }
    steps(1);
    // All updates come first, then the timers, marked by the added 100, both in scheduling order.
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 103, 101, 102}));
}

// Removes its victim (freeing it) from its update and its timer.
class Killer : public Clock {
public:
    ENG_CREATE(Killer)
    void update(float) override {
        if (victim && removeInUpdate) victim->removeFromParent();
    }
    void tick(float) {
        if (victim) victim->removeFromParent();
    }
    Node* victim = nullptr;
    bool removeInUpdate = false;
};

TEST_F(SchedulerTest, CallbacksMayFreeNodesWhoseTurnHasNotComeYet) {
    for (bool inUpdate : {true, false}) {
        SCOPED_TRACE(inUpdate);
        Scene* scene = runScene();
        Killer* killer = Killer::create();
        // Added and scheduled before the victim, so in both phases of the step the killer has its
        // turn first.
        scene->addChild(killer);
        killer->scheduleUpdate();
        killer->schedule(schedule_selector(Killer::tick), 0);
        Clock* victim = Clock::create();
        scene->addChild(victim);
        victim->scheduleUpdate();
        victim->schedule(schedule_selector(Clock::tick), 0);
        killer->victim = victim;
        killer->removeInUpdate = inUpdate;
        size_t before = Node::liveCount();
        steps(1);
        // Freed before its turn came: ASan would catch a call into it.
        EXPECT_EQ(Node::liveCount(), before - 1);
        resetEngine();
    }
}

}  // namespace
}  // namespace eng
