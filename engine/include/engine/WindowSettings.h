#pragma once

#include <functional>

#include "engine/Types.h"

namespace eng {

// The desktop window's size and fullscreen state, kept in the key-value store across launches
// ("Window_Width", "Window_Height", "Window_Fullscreen"). Every way of switching fullscreen
// (F11, the settings screen, the command line) goes through setFullscreen, which keeps the
// state and has the open window follow it; headless there is no window and only the state is
// kept.
class WindowSettings {
public:
    static WindowSettings& getInstance();

    // The window never gets smaller than this: half the design, still readable.
    static constexpr int kMinimumWidth = 400;
    static constexpr int kMinimumHeight = 240;

    bool isFullscreen() const;
    // Switches the open window, then keeps the state and flushes the store. False when the
    // window could not switch; the kept state then stays as it was.
    bool setFullscreen(bool fullscreen);
    bool toggleFullscreen() { return setFullscreen(!isFullscreen()); }

    // The windowed size to open with: the kept one, or the design size when none is kept or
    // the kept one is below the minimum or beyond any screen (logged).
    Size getWindowSize() const;
    // Remembers a windowed size; the store's next flush writes it.
    void setWindowSize(const Size& size);

    // What switches the open window: returns whether it switched. Null when the window closes.
    void setSwitcher(std::function<bool(bool fullscreen)> switcher) { switcher_ = std::move(switcher); }

private:
    WindowSettings() = default;

    std::function<bool(bool)> switcher_;
};

}  // namespace eng
