#pragma once

namespace eng {
class Layer;
class Sprite;
}  // namespace eng

// The title screen's framed backdrop that the settings and about screens share: the grey
// background, the frame, a screen title and the photo border, each on z-order 1.
class MenuFrame {
public:
    // Adds the backdrop to layer with the localized title picture; returns the frame, whose
    // lower-left corner is the screen's, so that further nodes go on it in screen points.
    // Without the photo border when photoBorder is false.
    static eng::Sprite* addTo(eng::Layer* layer, const char* titleImage, bool photoBorder = true);
};
