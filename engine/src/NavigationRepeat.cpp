#include "engine/NavigationRepeat.h"

namespace eng {
namespace {

// Steps are summed in doubles: 24 steps of 1/60 s must reach 0.4 s.
constexpr double kTolerance = 1e-9;

}  // namespace

void NavigationRepeat::hold(int sourceId, NavCommand direction) {
    holds_[sourceId] = Hold{direction};
}

std::vector<std::pair<int, NavCommand>> NavigationRepeat::advance(double seconds) {
    std::vector<std::pair<int, NavCommand>> due;
    for (auto& [source, hold] : holds_) {
        hold.held += seconds;
        if (hold.held + kTolerance < hold.nextAt) continue;
        due.emplace_back(source, hold.direction);
        // A long stall gives one move, not a burst.
        while (hold.nextAt <= hold.held + kTolerance) hold.nextAt += kInterval;
    }
    return due;
}

}  // namespace eng
