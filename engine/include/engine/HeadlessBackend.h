#pragma once

#include "engine/DisplayBackend.h"

struct SDL_Surface;

namespace eng {

// Software rendering into an 800 x 480 surface: no window, no video driver, no GPU. The
// same drawing code as the window, so screenshots of scripted runs show the real frame.
class HeadlessBackend : public DisplayBackend {
public:
    // Check isReady() afterwards: SDL may refuse the surface or the renderer.
    HeadlessBackend();
    ~HeadlessBackend() override;

    bool isReady() const override { return sdlRenderer_ != nullptr; }
    void present() override;
    // The frame as drawn, for pixel tests. Up to date after present() or saveScreenshot().
    SDL_Surface* getSurface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
};

}  // namespace eng
