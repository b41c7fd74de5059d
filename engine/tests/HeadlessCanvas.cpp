/*
 * Draws a node tree into an SDL surface and reads single pixels back, and builds surfaces and
 * textures from literal pixel values. A frame is cleared, visited and presented, in that order,
 * before its pixels are read.
 */
#include "HeadlessCanvas.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/TextureCache.h"

namespace eng {

HeadlessCanvas::HeadlessCanvas() : backend_(std::make_unique<HeadlessBackend>()) {}

HeadlessCanvas::~HeadlessCanvas() = default;

void HeadlessCanvas::draw(Node* root) {
    Renderer& renderer = backend_->getRenderer();
    renderer.clear(Color4B(0, 0, 0, 255));
    root->visit(renderer, AffineTransform{});
    backend_->present();
}

Color4B HeadlessCanvas::pixelAt(int x, int y) const {
    SDL_Surface* surface = backend_->getSurface();
    // Rows count down from the top, so y = 0 is the last row, kDesignHeight - 1.
    const int row = int(Director::kDesignHeight) - 1 - y;
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    // The pitch is in bytes and may be more than 4 per pixel, so rows are stepped on a byte
    // pointer.
    const uint32_t value = *reinterpret_cast<const uint32_t*>(pixels + row * surface->pitch + x * 4);
    Color4B c;
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

SDL_Surface* HeadlessCanvas::makeSurface(int w, int h, const std::vector<uint32_t>& argb) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto it = argb.begin();
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        // Pixels beyond the end of argb become 0, transparent black.
        for (int x = 0; x < w; ++x) row[x] = it == argb.end() ? 0 : *it++;
    }
    return surface;
}

Texture* HeadlessCanvas::makeTexture(const std::string& name, int w, int h,
                                     const std::vector<uint32_t>& argb) {
    SDL_Surface* surface = makeSurface(w, h, argb);
    Texture* texture = TextureCache::getInstance().addSurface(name, surface);
    // The surface from makeSurface belongs to its caller.
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace eng
