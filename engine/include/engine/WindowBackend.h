#pragma once

#include <string>

#include "engine/DisplayBackend.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

// A resizable window with a vsynced renderer (in software, unsynced, where the display has no
// direct rendering). The 800 x 480 design is letterboxed into it:
// scaled by one factor and centred, with black bars on the sides left over. The window opens
// at the size and in the fullscreen state kept by WindowSettings, never smaller than its
// minimum, and keeps its windowed size there as it changes.
class WindowBackend : public DisplayBackend {
public:
    // Opens the window; check isReady() afterwards (no display, no renderer).
    explicit WindowBackend(const std::string& title);
    ~WindowBackend() override;

    bool isReady() const override { return sdlRenderer_ != nullptr; }
    // Window-level keys and events: resize (fits the picture again), F11 (fullscreen on and
    // off, through WindowSettings), F12 (a screenshot into the pictures folder with the next
    // present). Returns true when the event was one of these and needs nothing more.
    bool handleEvent(const SDL_Event& event);
    // The window's icon from an image resource; a missing one is logged and the system's stays.
    void setIcon(const std::string& imageName);
    void present() override;
    // False where presenting does not wait for the display: the loop then paces itself.
    bool waitsForVsync() const;
    SDL_Window* getWindow() const { return window_; }

    // The user's pictures folder: XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures.
    static std::string picturesDirectory();

private:
    // WindowSettings' switch: false (logged) when the window could not change.
    bool switchFullscreen(bool fullscreen);
    void fitToWindow();
    void saveScreenshotToPictures();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    bool screenshotPending_ = false;
    // Leaving fullscreen goes back to a maximised window rather than the kept windowed size.
    bool maximizedBeforeFullscreen_ = false;
};

}  // namespace eng
