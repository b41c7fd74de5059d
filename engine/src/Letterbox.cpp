/*
 * Fits the design area into a target of any shape at one scale, centred with bars on the spare
 * axis, and converts points both ways.
 */
#include "engine/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"

namespace eng {

Letterbox::Letterbox() : Letterbox(Size(Director::kDesignWidth, Director::kDesignHeight)) {}

Letterbox::Letterbox(const Size& target) {
    // Written as a negation so that NaN sizes count as empty too; the design size then stands in
    // and scale_ stays above zero.
    const bool empty = !(target.width > 0 && target.height > 0);
    const Size fitted = empty ? Size(Director::kDesignWidth, Director::kDesignHeight) : target;
    const float across = fitted.width / Director::kDesignWidth;
    const float up = fitted.height / Director::kDesignHeight;
    // The smaller ratio fits both axes: a target 2 times as wide and 3 times as high gets scale 2.
    scale_ = std::min(across, up);
    // The axis that sets the scale is filled exactly, free of rounding.
    const Size shown = across <= up ? Size(fitted.width, Director::kDesignHeight * scale_)
                                    : Size(Director::kDesignWidth * scale_, fitted.height);
    picture_ = Rect(std::floor((fitted.width - shown.width) / 2),
                    std::floor((fitted.height - shown.height) / 2), shown.width, shown.height);
}

Vec2 Letterbox::toDesign(const Vec2& target) const {
    // Design y points up and target y points down, hence the flip.
    return Vec2((target.x - picture_.origin.x) / scale_,
                Director::kDesignHeight - (target.y - picture_.origin.y) / scale_);
}

Vec2 Letterbox::toTarget(const Vec2& design) const {
    return Vec2(picture_.origin.x + design.x * scale_,
                picture_.origin.y + (Director::kDesignHeight - design.y) * scale_);
}

}  // namespace eng
