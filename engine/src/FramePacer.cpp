/*
 * Turns uneven frame times into whole fixed steps, carrying the unused remainder in owed_ to the
 * next call.
 */
#include "engine/FramePacer.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"

namespace eng {

int FramePacer::stepsFor(double elapsedSeconds) {
    if (elapsedSeconds > 0 && std::isfinite(elapsedSeconds)) owed_ += elapsedSeconds;
    const double steps = std::floor((owed_ + kSnapSeconds) / Director::kStep);
    // After a long stall the remaining debt is dropped, so later frames do not race to catch up.
    if (steps > kMaxStepsPerFrame) {
        owed_ = 0;
        return kMaxStepsPerFrame;
    }
    // The snap may leave owed_ slightly below zero; the next frame pays it back.
    owed_ -= steps * Director::kStep;
    return int(steps);
}

double FramePacer::secondsUntilStep(double elapsedSeconds) const {
    const double owed = owed_ + (elapsedSeconds > 0 && std::isfinite(elapsedSeconds) ? elapsedSeconds : 0);
    return std::max(0.0, Director::kStep - owed);
}

}  // namespace eng
