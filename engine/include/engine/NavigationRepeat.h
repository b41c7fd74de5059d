#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/Touch.h"

namespace eng {

// When held focus moves repeat: a direction held on a menu moves again after a short delay,
// then at a steady pace, as menu players expect. Only holds whose first move a menu took are
// started here (the dispatcher decides), so a direction held to walk the hero never repeats,
// not even onto an overlay that opens under it.
class NavigationRepeat {
public:
    static constexpr double kDelay = 0.4;
    static constexpr double kInterval = 0.12;

    // Starts timing source's held direction; a source held again restarts.
    void hold(int sourceId, NavCommand direction);
    void letGo(int sourceId) { holds_.erase(sourceId); }
    void clear() { holds_.clear(); }
    bool isHeld(int sourceId) const { return holds_.count(sourceId) != 0; }

    // Advances every hold by seconds; returns the (source, direction) moves now due, at most
    // one per hold, in source order.
    std::vector<std::pair<int, NavCommand>> advance(double seconds);

private:
    struct Hold {
        NavCommand direction;
        double held = 0;
        double nextAt = kDelay;
    };
    std::map<int, Hold> holds_;
};

}  // namespace eng
