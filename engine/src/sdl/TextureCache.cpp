/*
 * Turns image files and SDL surfaces into textures for the current renderer and keeps the named
 * ones for reuse. addImage tries the map and the list of failed names before it reads a file, then
 * goes through addSurface to makeTexture, where createTexture ends up too. textures_ holds one
 * reference per name, while live_ also lists textures that have no name here. That lets
 * setRenderer reach them all when the renderer changes, after which images have to be asked for
 * again.
 */
#include "engine/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {
namespace {

uint32_t nativeFormatOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            const uint32_t format = info.texture_formats[i];
            // A 2-byte format is passed over, and so is a 4-byte one without alpha; if nothing
            // fits, or there is no renderer to ask, ARGB8888 is taken.
            if (SDL_BYTESPERPIXEL(format) == 4 && SDL_ISPIXELFORMAT_ALPHA(format)) return format;
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

TextureCache& TextureCache::getInstance() {
    // Never destroyed: textures may be released by other statics at exit.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

void TextureCache::setRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    // SDL textures belong to one renderer; nothing made on the old one can be drawn any more.
    for (Texture* texture : live_) {
        // Only the SDL handle goes. The Texture object may still be referenced elsewhere, so it
        // stays, with a null handle to show there is nothing to draw.
        if (texture->sdl_) SDL_DestroyTexture(texture->sdl_);
        texture->sdl_ = nullptr;
    }
    // This also forgets the failed names, so they are tried afresh with the new renderer.
    removeAllTextures();
    renderer_ = renderer;
    nativeFormat_ = nativeFormatOf(renderer);
}

Texture* TextureCache::addImage(const std::string& name) {
    if (Texture* cached = textureForKey(name)) return cached;
    // A missing or unreadable image is looked for and logged once, not on each request; addSurface
    // under that name or removeAllTextures lifts the mark.
    if (failed_.count(name)) return nullptr;
    const std::string path = FileUtils::getInstance().fullPathForFilename(name);
    SDL_Surface* surface = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!surface) {
        const std::string reason = path.empty() ? "not found" : "unreadable: " + std::string(IMG_GetError());
        failed_[name] = reason;
        ENG_LOG_ERROR("image \"%s\" %s; showing nothing in its place", name.c_str(), reason.c_str());
        return nullptr;
    }
    Texture* texture = addSurface(name, surface);
    // addSurface leaves the surface to its caller, so it is freed here whether or not a texture
    // came of it.
    SDL_FreeSurface(surface);
    return texture;
}

// The new texture is made before the old one is dropped, so a failure leaves the existing entry in
// place. The map keeps the new object's first reference, and the caller gets a pointer it must
// retain to outlast the entry.
Texture* TextureCache::addSurface(const std::string& name, SDL_Surface* surface) {
    Texture* texture = makeTexture(surface, name);
    if (!texture) return nullptr;
    removeTextureForKey(name);
    textures_[name] = texture;
    failed_.erase(name);
    return texture;
}

Texture* TextureCache::createTexture(SDL_Surface* surface) {
    Texture* texture = makeTexture(surface, std::string());
    // No map entry holds this one, so a caller that wants to keep it must retain it.
    if (texture) texture->autorelease();
    return texture;
}

Texture* TextureCache::textureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture*> old;
    // The map is emptied before the releases, so nothing they set off meets a half-released entry.
    old.swap(textures_);
    for (auto& entry : old) entry.second->release();
    failed_.clear();
}

void TextureCache::removeTextureForKey(const std::string& name) {
    auto it = textures_.find(name);
    if (it == textures_.end()) return;
    Texture* texture = it->second;
    textures_.erase(it);
    texture->release();
}

Texture* TextureCache::makeTexture(SDL_Surface* surface, const std::string& name) {
    if (!surface) return nullptr;
    auto* texture = new Texture();
    // Without a renderer the texture still gets its size and name, with a null handle.
    if (renderer_) {
        SDL_Surface* native = surface->format->format == nativeFormat_
                                  ? surface
                                  : SDL_ConvertSurfaceFormat(surface, nativeFormat_, 0);
        // If the conversion failed, the surface is handed over as it came and SDL converts it
        // while making the texture.
        SDL_Surface* source = native ? native : surface;
        texture->sdl_ = SDL_CreateTextureFromSurface(renderer_, source);
        // Blocks are read from 4-byte pixels only; a 24-bit surface whose conversion failed is
        // drawn without them.
        if (texture->sdl_ && SDL_BYTESPERPIXEL(source->format->format) == 4) texture->readBlocks(source);
        // Only the converted copy is ours to free.
        if (native && native != surface) SDL_FreeSurface(native);
        if (!texture->sdl_) {
            ENG_LOG_ERROR("image \"%s\" could not be made a texture: %s", name.c_str(), SDL_GetError());
            // Not yet in live_, so a plain delete leaves no stale pointer behind.
            delete texture;
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture->sdl_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture->sdl_, SDL_ScaleModeLinear);
    }
    texture->width_ = surface->w;
    texture->height_ = surface->h;
    texture->path_ = name;
    live_.insert(texture);
    return texture;
}

}  // namespace eng
