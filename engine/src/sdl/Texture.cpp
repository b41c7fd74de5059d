/*
 * Frees a texture's SDL handle and sets its filter; the choice is noted in linear_ even without a
 * handle.
 */
#include "engine/Texture.h"

#include <SDL.h>

#include "engine/TextureCache.h"

namespace eng {

Texture::~Texture() {
    // The live set holds plain pointers, so a later setRenderer would otherwise touch a freed
    // texture.
    TextureCache::getInstance().live_.erase(this);
    if (sdl_) SDL_DestroyTexture(sdl_);
}

void Texture::setAntiAliasTexParameters() {
    linear_ = true;
    if (sdl_) SDL_SetTextureScaleMode(sdl_, SDL_ScaleModeLinear);
}

void Texture::setAliasTexParameters() {
    linear_ = false;
    if (sdl_) SDL_SetTextureScaleMode(sdl_, SDL_ScaleModeNearest);
}

}  // namespace eng
