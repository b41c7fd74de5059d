/*
 * Ties an SDL renderer to the engine: attach wraps it and hands it to the texture cache and the
 * director, and detach takes it back. Drawing and screenshots use the wrapper, so attach must come
 * before both.
 */
#include "engine/DisplayBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

namespace eng {

DisplayBackend::~DisplayBackend() = default;

void DisplayBackend::drawFrame() {
    renderer_->clear(Color4B(0, 0, 0, 255));
    Director::getInstance().drawScene();
}

bool DisplayBackend::saveScreenshot(const std::string& path) {
    renderer_->finish();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_->sdl(), &w, &h);
    // The surface has the same pixel format as the read below, so rows are copied straight into
    // it.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool saved = shot &&
                 SDL_RenderReadPixels(renderer_->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                      shot->pitch) == 0 &&
                 IMG_SavePNG(shot, path.c_str()) == 0;
    if (!saved) ENG_LOG_ERROR("screenshot \"%s\" not written: %s", path.c_str(), SDL_GetError());
    // Freeing null does nothing, so a failed creation needs no branch.
    SDL_FreeSurface(shot);
    return saved;
}

void DisplayBackend::attach(SDL_Renderer* sdlRenderer, SDL_Surface* pixels) {
    renderer_ = std::make_unique<Renderer>(sdlRenderer, pixels);
    TextureCache::getInstance().setRenderer(sdlRenderer);
    Director::getInstance().setRenderer(renderer_.get());
}

// The cache and the director are cleared before the wrapper is destroyed, and only if they still
// point to this one, so another backend's renderer stays in place.
void DisplayBackend::detach() {
    if (!renderer_) return;
    if (TextureCache::getInstance().getRenderer() == renderer_->sdl())
        TextureCache::getInstance().setRenderer(nullptr);
    if (Director::getInstance().getRenderer() == renderer_.get())
        Director::getInstance().setRenderer(nullptr);
    renderer_.reset();
}

}  // namespace eng
