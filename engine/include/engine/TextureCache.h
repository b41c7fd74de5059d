#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

// One texture per resource name, shared by every sprite that shows the image, so a filter
// set on it applies to all of them. Images are PNG or JPEG files found through FileUtils.
//
// Textures live on the renderer given to setRenderer. Without one (logic tests), images are
// still read so that sizes are right, but nothing can be drawn. Detach the renderer before
// destroying it: every texture still alive then drops its SDL texture.
class TextureCache {
public:
    static TextureCache& getInstance();

    // Where new textures are created. Call with null before destroying the renderer.
    void setRenderer(SDL_Renderer* renderer);
    SDL_Renderer* getRenderer() const { return renderer_; }

    // The texture of an image by resource name, loaded on first use. A missing or unreadable
    // image logs once and gives null.
    Texture* addImage(const std::string& name);
    // Makes a texture from a surface made in code and caches it under name (replacing an
    // older one). The surface stays the caller's. Null when the renderer refuses it.
    Texture* addSurface(const std::string& name, SDL_Surface* surface);
    // An uncached texture from a surface (label text); autoreleased. The surface stays the caller's.
    Texture* createTexture(SDL_Surface* surface);
    // The cached texture of name, or null; never loads.
    Texture* textureForKey(const std::string& name) const;
    // Images that could not be loaded since the cache was last emptied, by name, with the
    // reason ("not found", or "unreadable: ..."), for messages that must say what is missing.
    const std::map<std::string, std::string>& getFailedImages() const { return failed_; }

    // Drops the cache's references; textures in use stay alive with their users.
    void removeAllTextures();
    void removeTextureForKey(const std::string& name);

private:
    friend class Texture;
    TextureCache() = default;
    Texture* makeTexture(SDL_Surface* surface, const std::string& name);

    SDL_Renderer* renderer_ = nullptr;
    // The renderer's own pixel format: images are converted to it once, at load, rather
    // than on every draw.
    uint32_t nativeFormat_ = 0;
    std::map<std::string, Texture*> textures_;
    std::map<std::string, std::string> failed_;
    // Every texture alive, cached or not, so that a renderer change can reach them all.
    std::set<Texture*> live_;
};

}  // namespace eng
