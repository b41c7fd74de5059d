#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/FramePacer.h"

namespace eng {
namespace {

// Steps run for each of a run of frames lasting frameSeconds.
std::vector<int> stepsForFrames(FramePacer& pacer, double frameSeconds, int frames) {
    std::vector<int> steps;
    for (int i = 0; i < frames; ++i) steps.push_back(pacer.stepsFor(frameSeconds));
    return steps;
}

int total(const std::vector<int>& steps) {
    int sum = 0;
    for (int s : steps) sum += s;
    return sum;
}

TEST(FramePacer, GameTimeFollowsRealTimeAtAnyRefreshRate) {
    struct Case {
        double hz;
        int minSteps, maxSteps;  // per frame
    };
    for (const Case& c :
         {Case{60, 1, 1}, Case{59.94, 0, 2}, Case{30, 2, 2}, Case{144, 0, 1}, Case{75, 0, 1}}) {
        FramePacer pacer;
        // Ten seconds of frames, cut to a whole count: 59.94 Hz gives 599 of them.
        const std::vector<int> steps = stepsForFrames(pacer, 1 / c.hz, int(c.hz * 10));
        EXPECT_NEAR(total(steps), 600, 1) << c.hz;
        for (int s : steps) {
            EXPECT_GE(s, c.minSteps) << c.hz;
            EXPECT_LE(s, c.maxSteps) << c.hz;
        }
    }
}

TEST(FramePacer, VsyncJitterStillGivesOneStepAFrame) {
    FramePacer pacer;
    // Frames alternate between about 17.6 ms and 15.8 ms, so each pair lasts two steps though
    // neither frame lasts exactly one.
    for (int i = 0; i < 600; ++i) EXPECT_EQ(pacer.stepsFor(1 / 60.0 + (i % 2 ? -0.0009 : 0.0009)), 1) << i;
}

TEST(FramePacer, StallRunsAtMostFourStepsAndDropsTheRest) {
    FramePacer pacer;
    EXPECT_EQ(pacer.stepsFor(1.0), FramePacer::kMaxStepsPerFrame);
    EXPECT_EQ(pacer.stepsFor(1 / 60.0), 1);
    EXPECT_EQ(pacer.stepsFor(3.5 / 60), 3);
    EXPECT_EQ(pacer.stepsFor(0.5 / 60), 1);  // the half step owed joins this one
    for (double odd : {-1.0, 0.0, std::nan("")}) EXPECT_EQ(pacer.stepsFor(odd), 0) << odd;
}

// Without vsync the loop sleeps whole milliseconds (down, and the system wakes it a little
// late) until the next step: every frame then runs exactly one step, at 60 a second, whatever
// the frame's own work took.
TEST(FramePacer, SleepingUntilTheNextStepGivesOneStepAFrame) {
    struct Case {
        double workSeconds, lateWakeSeconds;
    };
    for (const Case& c : {Case{0.0002, 0}, Case{0.001, 0.0003}, Case{0.009, 0.0009}, Case{0.0166, 0.0001}}) {
        FramePacer pacer;
        double sinceLastFrame = 0, clock = 0;
        int steps = 0, frames = 0;
        while (clock < 10) {
            const int now = pacer.stepsFor(sinceLastFrame);
            EXPECT_EQ(now, frames == 0 ? 0 : 1) << c.workSeconds << " frame " << frames;
            steps += now;
            ++frames;
            sinceLastFrame = c.workSeconds;
            const double wait = std::floor(pacer.secondsUntilStep(sinceLastFrame) * 1000) / 1000;
            if (wait > 0) sinceLastFrame += wait + c.lateWakeSeconds;
            clock += sinceLastFrame;
        }
        EXPECT_NEAR(steps, 600, 2) << c.workSeconds;
        EXPECT_NEAR(frames, 600, 2) << c.workSeconds;
    }
}

TEST(FramePacer, ResetForgetsTimeOwed) {
    FramePacer pacer;
    EXPECT_EQ(pacer.stepsFor(0.8 / 60), 0);
    pacer.reset();
    // Without the reset, 0.8 + 0.5 = 1.3 steps would be owed here.
    EXPECT_EQ(pacer.stepsFor(0.5 / 60), 0);
}

}  // namespace
}  // namespace eng
