/*
 * Draws frames into a 32-bit surface in memory through SDL's software renderer, so no window is
 * needed. The surface and the frame both have the design size, and present() does nothing when
 * that renderer could not be made.
 */
#include "engine/HeadlessBackend.h"

#include <SDL.h>

#include "engine/Director.h"
#include "engine/Log.h"

namespace eng {

HeadlessBackend::HeadlessBackend() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, int(Director::kDesignWidth), int(Director::kDesignHeight),
                                              32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdlRenderer_) {
        ENG_LOG_ERROR("headless renderer unavailable: %s", SDL_GetError());
        return;
    }
    attach(sdlRenderer_, surface_);
    Director::getInstance().setFrameSize(Size(Director::kDesignWidth, Director::kDesignHeight));
}

HeadlessBackend::~HeadlessBackend() {
    detach();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    // The software renderer draws into this surface, so it is freed after the renderer.
    SDL_FreeSurface(surface_);
}

void HeadlessBackend::present() {
    if (!sdlRenderer_) return;
    getRenderer().finish();
    SDL_RenderPresent(sdlRenderer_);
}

}  // namespace eng
