#pragma once

namespace eng {

// Paces the director's fixed steps of 1/60 s against real time for the live game: each drawn
// frame runs as many steps as the real time since the last one asks for, at most
// kMaxStepsPerFrame; after a longer stall the rest is dropped, so the game slows down
// instead of racing to catch up (and bodies never tunnel through the ground).
class FramePacer {
public:
    static constexpr int kMaxStepsPerFrame = 4;
    // A frame this close to a whole number of steps counts as that number, so vsync jitter
    // around 1/60 s does not alternate between 0 and 2 steps.
    static constexpr double kSnapSeconds = 0.002;

    // Adds the real seconds since the last call and returns how many steps to run now.
    int stepsFor(double elapsedSeconds);
    // How long after elapsedSeconds more a step falls due (0: now); without vsync the loop
    // sleeps that long rather than draw frames with nothing new in them.
    double secondsUntilStep(double elapsedSeconds) const;
    // Forgets the time owed (the loop starts again after a stop).
    void reset() { owed_ = 0; }

private:
    double owed_ = 0;
};

}  // namespace eng
