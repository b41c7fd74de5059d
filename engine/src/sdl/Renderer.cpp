#include "engine/Renderer.h"

#include <SDL.h>

#include "engine/Texture.h"

namespace eng {
namespace {

// Two splits of a quad into triangles. SDL's software renderer turns an upright quad into a
// plain copy (exact, and filtered when linear) only when it is split along the lower-right
// to upper-left diagonal; but that copy ignores turned texture coordinates, so turned
// regions take the other split and stay triangles.
const int kCopyableQuad[6] = {0, 1, 3, 1, 2, 3};
const int kTriangleQuad[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

SDL_FPoint Renderer::toTarget(const Vec2& design) const {
    const Vec2 target = letterbox_.toTarget(design);
    return SDL_FPoint{target.x, target.y};
}

Renderer::Renderer(SDL_Renderer* sdlRenderer) : sdl_(sdlRenderer) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

void Renderer::drawTexture(Texture& texture, const Rect& sourcePixels, const Vec2 corners[4],
                           const Color3B& tint, uint8_t opacity, bool rotated) {
    if (!texture.sdl() || opacity == 0) return;
    const float w = float(texture.getPixelsWide());
    const float h = float(texture.getPixelsHigh());
    float left = sourcePixels.getMinX();
    float right = sourcePixels.getMaxX();
    float top = sourcePixels.getMinY();
    float bottom = sourcePixels.getMaxY();
    // A region of a shared sheet (tiles, atlas frames) would pick up its neighbours' texels
    // under linear filtering at a fractional scale; stay half a texel inside it.
    const bool partOfSheet = left > 0 || top > 0 || right < w || bottom < h;
    if (fractionalScale_ && texture.isAntiAliased() && partOfSheet) {
        left += 0.5f;
        right -= 0.5f;
        top += 0.5f;
        bottom -= 0.5f;
    }
    const SDL_FPoint topLeft{left / w, top / h}, topRight{right / w, top / h};
    const SDL_FPoint bottomLeft{left / w, bottom / h}, bottomRight{right / w, bottom / h};
    // Corners are lower-left, lower-right, upper-right, upper-left of the drawn image. A
    // rotated region holds the image turned 90 degrees clockwise: its top edge is the
    // image's left edge.
    const SDL_FPoint upright[4] = {bottomLeft, bottomRight, topRight, topLeft};
    const SDL_FPoint turned[4] = {topLeft, bottomLeft, bottomRight, topRight};
    const SDL_FPoint* uv = rotated ? turned : upright;
    const SDL_Color color{tint.r, tint.g, tint.b, opacity};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = SDL_Vertex{toTarget(corners[i]), color, uv[i]};
    SDL_RenderGeometry(sdl_, texture.sdl(), vertices, 4, rotated ? kTriangleQuad : kCopyableQuad, 6);
    ++drawCalls_;
}

void Renderer::fillRect(const Size& size, const AffineTransform& toWorld, const Color4B& color) {
    const Vec2 corners[4] = {toWorld.apply(Vec2(0, 0)), toWorld.apply(Vec2(size.width, 0)),
                             toWorld.apply(Vec2(size.width, size.height)),
                             toWorld.apply(Vec2(0, size.height))};
    fillQuad(corners, color);
}

void Renderer::fillQuad(const Vec2 corners[4], const Color4B& color) {
    if (color.a == 0) return;
    const SDL_Color c{color.r, color.g, color.b, color.a};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = SDL_Vertex{toTarget(corners[i]), c, SDL_FPoint{0, 0}};
    SDL_RenderGeometry(sdl_, nullptr, vertices, 4, kCopyableQuad, 6);
    ++drawCalls_;
}

void Renderer::clear(const Color4B& color) {
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderClear(sdl_);
    drawCalls_ = 0;
    const Rect& picture = letterbox_.getPicture();
    // Whatever reaches past the design's edges (a sprite half off screen) stays off the bars.
    const SDL_Rect clip{int(picture.getMinX()), int(picture.getMinY()), int(SDL_ceilf(picture.size.width)),
                        int(SDL_ceilf(picture.size.height))};
    SDL_RenderSetClipRect(sdl_, &clip);
    const float scale = letterbox_.getScale();
    fractionalScale_ = scale != SDL_floorf(scale);
}

}  // namespace eng
