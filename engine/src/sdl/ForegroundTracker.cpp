/*
 * Folds SDL window events into a minimised and a focused flag, and reports a change only when the
 * event flips isInBackground().
 */
#include "engine/ForegroundTracker.h"

#include <SDL.h>

namespace eng {

ForegroundTracker::Change ForegroundTracker::handleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return Change::None;
    const bool wasInBackground = isInBackground();
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        // A window manager may restore a window straight to maximised.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        // Other window events, such as moves, leave both flags alone.
        default:
            return Change::None;
    }
    if (isInBackground() == wasInBackground) return Change::None;
    // The state is known to have flipped here, so the old value alone gives the direction.
    return wasInBackground ? Change::ToForeground : Change::ToBackground;
}

}  // namespace eng
