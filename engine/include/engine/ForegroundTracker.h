#pragma once

union SDL_Event;

namespace eng {

// Tells from the window's events when the desktop game goes to the background and comes back:
// it is in the background while its window is minimised or has lost the keyboard focus, like
// a phone app that another app covers. A new window counts as in the foreground.
class ForegroundTracker {
public:
    enum class Change { None, ToBackground, ToForeground };

    // Feeds one SDL event (any kind); returns the change it makes, if any.
    Change handleEvent(const SDL_Event& event);
    // Whether the game is in the background now.
    bool isInBackground() const { return minimised_ || !focused_; }

private:
    bool minimised_ = false;
    bool focused_ = true;
};

}  // namespace eng
