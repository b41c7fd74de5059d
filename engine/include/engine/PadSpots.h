#pragma once

#include <cstring>

#include "engine/Types.h"

namespace eng {

// The on-screen pad's home spots in design points. A desktop key or a runner "press" is a touch
// of its own at one of these fixed spots, so the pad's own hit tests stay the only path: a stage
// that moves or removes a button moves or removes it for keys too.
enum class PadButton { Left, Right, Function, FunctionTop };

struct PadSpot {
    PadButton button;
    const char* name;
    Vec2 location;
};

inline constexpr PadSpot kPadSpots[] = {
    {PadButton::Left, "left", Vec2(50, 48)},
    {PadButton::Right, "right", Vec2(140, 48)},
    {PadButton::Function, "fn", Vec2(718, 48)},
    // Where stages raise the function button.
    {PadButton::FunctionTop, "fn-top", Vec2(718, 430)},
};

// The spot of a button.
constexpr const PadSpot& padSpot(PadButton button) {
    return kPadSpots[static_cast<int>(button)];
}

// The spot named "left", "right", "fn" or "fn-top"; null for any other name.
inline const PadSpot* findPadSpot(const char* name) {
    for (const PadSpot& spot : kPadSpots) {
        if (std::strcmp(spot.name, name) == 0) return &spot;
    }
    return nullptr;
}

}  // namespace eng
