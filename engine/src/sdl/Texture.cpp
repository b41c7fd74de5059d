#include "engine/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/TextureCache.h"

namespace eng {

Texture::~Texture() {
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

bool Texture::isOpaque(const Rect& pixels) const {
    if (!sdl_) return false;
    if (allOpaque_) return true;
    if (opaqueBlocks_.empty()) return false;
    // A texel more on each side: linear filtering reads past the edge of a region.
    const int left = std::max(0, int(std::floor(pixels.getMinX())) - 1);
    const int top = std::max(0, int(std::floor(pixels.getMinY())) - 1);
    const int right = std::min(width_, int(std::ceil(pixels.getMaxX())) + 1);
    const int bottom = std::min(height_, int(std::ceil(pixels.getMaxY())) + 1);
    const int columns = (width_ + kOpaqueBlock - 1) / kOpaqueBlock;
    for (int row = top / kOpaqueBlock; row * kOpaqueBlock < bottom; ++row) {
        for (int column = left / kOpaqueBlock; column * kOpaqueBlock < right; ++column) {
            if (!opaqueBlocks_[size_t(row) * size_t(columns) + size_t(column)]) return false;
        }
    }
    return true;
}

}  // namespace eng
