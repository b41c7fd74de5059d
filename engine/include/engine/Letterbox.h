#pragma once

#include "engine/Types.h"

namespace eng {

// The 800 x 480 design picture fitted into a target (a window, its pixels, a canvas) by one
// scale factor for both axes and centred: what is left over becomes bars on two sides, so
// nothing is ever squashed. Target coordinates have their origin at the target's top-left
// corner and y down; design points have y up. The picture's corner is kept on a whole target
// unit, so the bars' edges stay sharp.
class Letterbox {
public:
    // The target is the design size: scale 1, no bars.
    Letterbox();
    // A target of no area is taken as the design size.
    explicit Letterbox(const Size& target);

    float getScale() const { return scale_; }
    // Where the picture lies in the target.
    const Rect& getPicture() const { return picture_; }

    // A target point as design points; points on the bars lie outside 0..800 x 0..480.
    Vec2 toDesign(const Vec2& target) const;
    Vec2 toTarget(const Vec2& design) const;

private:
    float scale_ = 1;
    Rect picture_;
};

}  // namespace eng
