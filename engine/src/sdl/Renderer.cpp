#include "engine/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/Texture.h"

namespace eng {
namespace {

// Two splits of a quad into triangles. SDL's software renderer turns an upright quad into a
// plain copy (exact, and filtered when linear) only when it is split along the lower-right
// to upper-left diagonal; but that copy ignores turned texture coordinates, so turned
// regions take the other split and stay triangles.
const int kCopyableQuad[6] = {0, 1, 3, 1, 2, 3};
const int kTriangleQuad[6] = {0, 1, 2, 0, 2, 3};

// Opaque rectangles smaller than this share of the screen are not worth testing others against.
constexpr float kSmallestCover = 1.0f / 16;
// Pictures of fewer pixels are not worth cutting into the parts of them that are not clear.
constexpr float kSmallestSplit = 128 * 128;

SDL_FRect boxOf(const SDL_Vertex vertices[4]) {
    float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
    for (int i = 1; i < 4; ++i) {
        left = std::min(left, vertices[i].position.x);
        right = std::max(right, vertices[i].position.x);
        top = std::min(top, vertices[i].position.y);
        bottom = std::max(bottom, vertices[i].position.y);
    }
    return SDL_FRect{left, top, right - left, bottom - top};
}

bool fillsBox(const SDL_Vertex vertices[4], const SDL_FRect& box) {
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint& p = vertices[i].position;
        if ((p.x != box.x && p.x != box.x + box.w) || (p.y != box.y && p.y != box.y + box.h)) return false;
    }
    // Four corners on the box's corners, and a quad's corners are distinct when it has area.
    return box.w > 0 && box.h > 0;
}

// Puts the corners of a mirrored quad that fills its box back in the order lower-left,
// lower-right, upper-right, upper-left, each with its own texture point: the picture is then
// mirrored by its texture coordinates, which SDL's software renderer copies texel for texel
// and many times faster than a quad whose corners run the other way round (that one it
// resamples, a little blurred). A picture turned a quarter is left as it is: SDL would copy
// it unturned. Returns whether the corners are upright now.
bool uprightCorners(SDL_Vertex vertices[4], const SDL_FRect& box) {
    SDL_Vertex upright[4];
    for (int i = 0; i < 4; ++i) {
        const bool right = vertices[i].position.x != box.x;
        const bool top = vertices[i].position.y == box.y;
        upright[top ? (right ? 2 : 3) : (right ? 1 : 0)] = vertices[i];
    }
    const bool turned =
        upright[0].tex_coord.y != upright[1].tex_coord.y || upright[0].tex_coord.x != upright[3].tex_coord.x;
    if (turned) return false;
    std::copy(upright, upright + 4, vertices);
    return true;
}

// SDL's software renderer reads an upright quad's region back from the texture coordinates of
// its upper-left and lower-right corners, each as coordinate * size cut toward zero: one a hair
// short of its whole texel edge reads the texel before, and SDL then scales a region a texel
// off. Each is moved to the nearest float that reads back as its edge: the first at or above
// it, the second at or beyond it on the side away from the first.
void readBackWhole(float& first, float& second, float firstEdge, float secondEdge, float size) {
    const auto past = [size](float& point, float edge, float away) {
        while ((point * size - edge) * away < 0) point = std::nextafter(point, away > 0 ? 2.0f : -1.0f);
    };
    past(first, firstEdge, 1);
    past(second, secondEdge, secondEdge > firstEdge ? 1 : -1);
}

bool wholeTexel(float edge) {
    return float(int(edge)) == edge;
}

bool inside(const SDL_FRect& inner, const SDL_FRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The pixels a box may touch, a pixel more on each side for rounding.
SDL_Rect pixelsOf(const SDL_FRect& box) {
    const int left = int(SDL_floorf(box.x)) - 1, top = int(SDL_floorf(box.y)) - 1;
    return SDL_Rect{left, top, int(SDL_ceilf(box.x + box.w)) + 1 - left,
                    int(SDL_ceilf(box.y + box.h)) + 1 - top};
}

bool whole(const SDL_FRect& box) {
    return box.x == SDL_floorf(box.x) && box.y == SDL_floorf(box.y) && box.w == SDL_floorf(box.w) &&
           box.h == SDL_floorf(box.h);
}

bool sameBox(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

SDL_FPoint Renderer::toTarget(const Vec2& design) const {
    const Vec2 target = letterbox_.toTarget(design);
    return SDL_FPoint{target.x, target.y};
}

bool Renderer::onScreen(const SDL_FRect& box) const {
    return box.x < screen_.x + screen_.w && box.x + box.w > screen_.x && box.y < screen_.y + screen_.h &&
           box.y + box.h > screen_.y;
}

SDL_FRect Renderer::clipped(const SDL_FRect& box) const {
    const float left = std::max(box.x, screen_.x), top = std::max(box.y, screen_.y);
    const float right = std::min(box.x + box.w, screen_.x + screen_.w);
    const float bottom = std::min(box.y + box.h, screen_.y + screen_.h);
    return SDL_FRect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

SDL_FRect Renderer::surelyPainted(const SDL_FRect& box) const {
    const SDL_FRect on = clipped(box);
    const float screenRight = screen_.x + screen_.w, screenBottom = screen_.y + screen_.h;
    const float left = on.x > screen_.x ? on.x + 1 : screen_.x, top = on.y > screen_.y ? on.y + 1 : screen_.y;
    const float right = on.x + on.w < screenRight ? on.x + on.w - 1 : screenRight;
    const float bottom = on.y + on.h < screenBottom ? on.y + on.h - 1 : screenBottom;
    return SDL_FRect{left, top, right - left, bottom - top};
}

Renderer::Renderer(SDL_Renderer* sdlRenderer, SDL_Surface* pixels)
    : sdl_(sdlRenderer),
      pixels_(pixels && pixels->format->format == SDL_PIXELFORMAT_ARGB8888 ? pixels : nullptr) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Renderer::~Renderer() {
    if (kept_) SDL_DestroyTexture(kept_);
}

void Renderer::forgetKeptTexture() {
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = nullptr;
    shownKept_ = false;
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
    Quad quad;
    quad.texture = texture.sdl();
    quad.indices = rotated ? kTriangleQuad : kCopyableQuad;
    // SDL's software renderer keeps a picture run-length coded by its clear, opaque and other
    // pixels, so it skips the clear ones itself; switching a picture's blending back and forth
    // recodes it, and a part of it copied alone can lose its faintest pixels. There a picture
    // is drawn unblended only when all of it is opaque, and never cut into parts.
    const Rect opaqueAsked = software_ ? Rect(0, 0, w, h) : sourcePixels;
    quad.opaque = opacity == 255 && texture.isOpaque(opaqueAsked);
    for (int i = 0; i < 4; ++i) quad.vertices[i] = SDL_Vertex{toTarget(corners[i]), color, uv[i]};
    if (!keep(quad)) return;
    const bool exact = texelForTexel(quad, sourcePixels);
    Quad& kept = quads_.back();
    if (software_ && kept.upright && wholeTexel(left) && wholeTexel(right) && wholeTexel(top) &&
        wholeTexel(bottom)) {
        // Corner 3 is the upper-left, 1 the lower-right; 0 shares a column with 3, 2 with 1.
        SDL_Vertex* v = kept.vertices;
        const bool mirroredX = v[3].tex_coord.x > v[1].tex_coord.x;
        const bool mirroredY = v[3].tex_coord.y > v[1].tex_coord.y;
        readBackWhole(v[3].tex_coord.x, v[1].tex_coord.x, mirroredX ? right : left, mirroredX ? left : right,
                      w);
        readBackWhole(v[3].tex_coord.y, v[1].tex_coord.y, mirroredY ? bottom : top, mirroredY ? top : bottom,
                      h);
        v[0].tex_coord.x = v[3].tex_coord.x;
        v[2].tex_coord.x = v[1].tex_coord.x;
        v[2].tex_coord.y = v[3].tex_coord.y;
        v[0].tex_coord.y = v[1].tex_coord.y;
        // SDL cuts the corners' positions down to whole pixels too: a region copied at a fraction
        // of a pixel is copied one to one when the cut size is the region's.
        kept.copied = !mirroredX && !mirroredY && int(kept.box.w) == int(right - left) &&
                      int(kept.box.h) == int(bottom - top);
    }
    kept.serial = texture.getSerial();
    kept.linear = texture.isAntiAliased() && !exact;
    if (shortcuts_ && !software_ && exact && !quad.opaque &&
        sourcePixels.size.width * sourcePixels.size.height >= kSmallestSplit)
        keepVisibleParts(texture, sourcePixels);
}

void Renderer::keepVisibleParts(const Texture& texture, const Rect& sourcePixels) {
    const Quad whole = quads_.back();
    quads_.pop_back();
    // The whole is upright (corners lower-left, lower-right, upper-right, upper-left) and
    // lands texel for texel, perhaps mirrored either way.
    const bool mirroredX = whole.vertices[0].tex_coord.x > whole.vertices[1].tex_coord.x;
    const bool mirroredY = whole.vertices[3].tex_coord.y > whole.vertices[0].tex_coord.y;
    const float pointsX = whole.box.w / sourcePixels.size.width,
                pointsY = whole.box.h / sourcePixels.size.height;
    const float w = float(texture.getPixelsWide()), h = float(texture.getPixelsHigh());
    for (const Rect& p : texture.visibleParts(sourcePixels)) {
        const float left = whole.box.x + (mirroredX ? sourcePixels.getMaxX() - p.getMaxX()
                                                    : p.getMinX() - sourcePixels.getMinX()) *
                                             pointsX;
        const float top = whole.box.y + (mirroredY ? sourcePixels.getMaxY() - p.getMaxY()
                                                   : p.getMinY() - sourcePixels.getMinY()) *
                                            pointsY;
        const float right = left + p.size.width * pointsX, bottom = top + p.size.height * pointsY;
        const float uLeft = (mirroredX ? p.getMaxX() : p.getMinX()) / w,
                    uRight = (mirroredX ? p.getMinX() : p.getMaxX()) / w;
        const float vTop = (mirroredY ? p.getMaxY() : p.getMinY()) / h,
                    vBottom = (mirroredY ? p.getMinY() : p.getMaxY()) / h;
        Quad part = whole;
        const SDL_Color color = whole.vertices[0].color;
        part.vertices[0] = SDL_Vertex{SDL_FPoint{left, bottom}, color, SDL_FPoint{uLeft, vBottom}};
        part.vertices[1] = SDL_Vertex{SDL_FPoint{right, bottom}, color, SDL_FPoint{uRight, vBottom}};
        part.vertices[2] = SDL_Vertex{SDL_FPoint{right, top}, color, SDL_FPoint{uRight, vTop}};
        part.vertices[3] = SDL_Vertex{SDL_FPoint{left, top}, color, SDL_FPoint{uLeft, vTop}};
        if (keep(part)) quads_.back().linear = false;
    }
}

bool Renderer::texelForTexel(const Quad& quad, const Rect& sourcePixels) const {
    if (!quad.upright) return false;
    // Quads are in target pixels.
    const SDL_FRect& box = quad.box;
    return box.w == sourcePixels.size.width && box.h == sourcePixels.size.height &&
           box.x == SDL_floorf(box.x) && box.y == SDL_floorf(box.y) &&
           sourcePixels.origin.x == SDL_floorf(sourcePixels.origin.x) &&
           sourcePixels.origin.y == SDL_floorf(sourcePixels.origin.y);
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
    Quad quad;
    quad.indices = kCopyableQuad;
    quad.opaque = color.a == 255;
    for (int i = 0; i < 4; ++i) quad.vertices[i] = SDL_Vertex{toTarget(corners[i]), c, SDL_FPoint{0, 0}};
    keep(quad);
}

bool Renderer::keep(Quad& quad) {
    quad.box = boxOf(quad.vertices);
    if (!shortcuts_) {
        quad.opaque = false;
    } else if (!onScreen(quad.box)) {
        return false;
    }
    quad.fillsBox = fillsBox(quad.vertices, quad.box);
    quad.upright = quad.fillsBox && quad.indices == kCopyableQuad && uprightCorners(quad.vertices, quad.box);
    quads_.push_back(quad);
    return true;
}

void Renderer::clear(const Color4B& color) {
    quads_.clear();
    background_ = color;
    framePending_ = true;
    drawCalls_ = 0;
    const Rect& picture = letterbox_.getPicture();
    screen_ = SDL_FRect{picture.getMinX(), picture.getMinY(), picture.size.width, picture.size.height};
    const float scale = letterbox_.getScale();
    fractionalScale_ = scale != SDL_floorf(scale);
}

void Renderer::fillTarget(const Color4B& color) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderClear(sdl_);
    // Whatever reaches past the design's edges (a sprite half off screen) stays off the bars.
    const SDL_Rect clip{int(screen_.x), int(screen_.y), int(SDL_ceilf(screen_.w)), int(SDL_ceilf(screen_.h))};
    SDL_RenderSetClipRect(sdl_, &clip);
}

bool Renderer::blendIntoPixels(const Quad& quad) {
    const SDL_FRect& box = quad.box;
    if (!pixels_ || !quad.fillsBox || !whole(box)) return false;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(sdl_, &clip);
    SDL_Rect rect{int(box.x), int(box.y), int(box.w), int(box.h)}, inside{};
    if (!SDL_RenderIsClipEnabled(sdl_)) clip = SDL_Rect{0, 0, pixels_->w, pixels_->h};
    if (!SDL_IntersectRect(&rect, &clip, &inside)) return true;
    // What is queued before lands first.
    SDL_RenderFlush(sdl_);
    // SDL's own blend, to the bit: each channel d * (255 - a) / 255 + c * a / 255, alpha
    // d * (255 - a) / 255 + a, rounded down; two channels at a time, x / 255 as
    // (x + 1 + x / 256) / 256, exact for every x up to 255 * 255.
    const SDL_Color& c = quad.vertices[0].color;
    const uint32_t keep = 255u - c.a;
    const uint32_t add = uint32_t(c.a) << 24 | uint32_t(c.r * c.a / 255) << 16 |
                         uint32_t(c.g * c.a / 255) << 8 | uint32_t(c.b * c.a / 255);
    SDL_LockSurface(pixels_);
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels_->pixels) +
                                                size_t(y) * size_t(pixels_->pitch));
        for (int x = inside.x; x < inside.x + inside.w; ++x) {
            uint32_t redBlue = (row[x] & 0x00FF00FFu) * keep,
                     alphaGreen = ((row[x] >> 8) & 0x00FF00FFu) * keep;
            redBlue = ((redBlue + 0x00010001u + ((redBlue >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
            alphaGreen = ((alphaGreen + 0x00010001u + ((alphaGreen >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
            row[x] = (alphaGreen << 8 | redBlue) + add;
        }
    }
    SDL_UnlockSurface(pixels_);
    return true;
}

Color4B Renderer::takeBackground() {
    const auto first =
        std::find_if(quads_.begin(), quads_.end(), [](const Quad& quad) { return !quad.hidden; });
    int targetWide = 0, targetHigh = 0;
    SDL_GetRendererOutputSize(sdl_, &targetWide, &targetHigh);
    const SDL_FRect target{0, 0, float(targetWide), float(targetHigh)};
    if (!shortcuts_ || first == quads_.end() || first->texture || !first->opaque || !first->fillsBox ||
        !inside(target, screen_) || !inside(target, first->box))
        return background_;
    // Filling the target costs a software GL no shading.
    const SDL_Color& c = first->vertices[0].color;
    first->hidden = true;
    ++drawCalls_;
    return Color4B(c.r, c.g, c.b, c.a);
}

bool Renderer::clipSafe(const Quad& quad) const {
    // A GL clip only drops fragments; the software renderer clips some quads before it draws them.
    if (!software_) return true;
    if (quad.texture) return quad.copied;
    // Filled as a rectangle by SDL, or blended into the pixels here.
    return quad.fillsBox && (quad.opaque || whole(quad.box));
}

bool Renderer::changedArea(const Color4B& background, SDL_Rect& area) const {
    if (!shownKept_ || !shortcuts_ || !(background == shownBackground_) || !sameBox(screen_, shownScreen_))
        return false;
    const auto same = [](const Quad& a, const Quad& b) {
        return a.texture == b.texture && a.serial == b.serial && a.indices == b.indices &&
               a.opaque == b.opaque && a.linear == b.linear &&
               std::memcmp(a.vertices, b.vertices, sizeof a.vertices) == 0;
    };
    area = SDL_Rect{};
    const auto grow = [&](const SDL_FRect& box) {
        const SDL_Rect pixels = pixelsOf(box);
        if (SDL_RectEmpty(&area)) {
            area = pixels;
        } else {
            SDL_UnionRect(&area, &pixels, &area);
        }
    };
    for (size_t i = 0; i < std::max(showing_.size(), shown_.size()); ++i) {
        if (i < showing_.size() && i < shown_.size() && same(showing_[i], shown_[i])) continue;
        if (i < showing_.size()) grow(showing_[i].box);
        if (i < shown_.size()) grow(shown_[i].box);
    }
    const SDL_Rect picture{int(screen_.x), int(screen_.y), int(SDL_ceilf(screen_.w)),
                           int(SDL_ceilf(screen_.h))};
    if (!SDL_IntersectRect(&area, &picture, &area)) {
        area = SDL_Rect{};
        return true;
    }
    // A quad that paints otherwise when clipped is taken in whole, as far as the picture goes.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Quad& quad : showing_) {
            SDL_Rect pixels = pixelsOf(quad.box), both{};
            if (clipSafe(quad) || !SDL_IntersectRect(&pixels, &picture, &pixels) ||
                !SDL_HasIntersection(&pixels, &area))
                continue;
            SDL_UnionRect(&area, &pixels, &both);
            grown = grown || !SDL_RectEquals(&both, &area);
            area = both;
        }
    }
    return true;
}

void Renderer::fillArea(const Color4B& color, const SDL_Rect& area) {
    SDL_RenderSetClipRect(sdl_, &area);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(sdl_, &area);
}

void Renderer::finish() {
    if (!framePending_) return;
    framePending_ = false;
    // From the top down, collect the opaque rectangles large enough to hide something; a quad
    // wholly inside one drawn after it cannot be seen.
    covers_.clear();
    for (auto quad = quads_.rbegin(); quad != quads_.rend(); ++quad) {
        const SDL_FRect seen = clipped(quad->box);
        quad->hidden = std::any_of(covers_.begin(), covers_.end(),
                                   [&](const SDL_FRect& cover) { return inside(seen, cover); });
        if (quad->hidden || !quad->opaque || !quad->fillsBox) continue;
        const SDL_FRect painted = surelyPainted(quad->box);
        if (painted.w * painted.h >= kSmallestCover * screen_.w * screen_.h) covers_.push_back(painted);
    }
    const Color4B background = takeBackground();
    const bool intoKept = drawIntoKept();
    showing_.clear();
    std::copy_if(quads_.begin(), quads_.end(), std::back_inserter(showing_),
                 [](const Quad& quad) { return !quad.hidden; });
    quads_.clear();
    SDL_Rect area{};
    const bool partly = changedArea(background, area);
    if (!partly) {
        fillTarget(background);
    } else if (!SDL_RectEmpty(&area)) {
        fillArea(background, area);
    }
    for (const Quad& quad : showing_) {
        const SDL_Rect pixels = pixelsOf(quad.box);
        if (partly && !SDL_HasIntersection(&pixels, &area)) continue;
        send(quad);
    }
    if (intoKept) showKept(background);
    shown_.swap(showing_);
    shownKept_ = shortcuts_ && ((pixels_ && software_) || intoKept);
    shownBackground_ = background;
    shownScreen_ = screen_;
}

bool Renderer::drawIntoKept() {
    // Headless, the surface drawn into keeps the last frame itself.
    if ((software_ && pixels_) || !shortcuts_ || keptRefused_) return false;
    int wide = 0, high = 0, keptWide = 0, keptHigh = 0;
    SDL_GetRendererOutputSize(sdl_, &wide, &high);
    if (wide <= 0 || high <= 0) return false;
    if (kept_ && (SDL_QueryTexture(kept_, nullptr, nullptr, &keptWide, &keptHigh) != 0 || keptWide != wide ||
                  keptHigh != high))
        forgetKeptTexture();
    if (!kept_) {
        shownKept_ = false;
        kept_ = SDL_RenderTargetSupported(sdl_)
                    ? SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, wide, high)
                    : nullptr;
        if (kept_) {
            SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
        }
    }
    if (kept_ && SDL_SetRenderTarget(sdl_, kept_) == 0) return true;
    ENG_LOG_INFO("window frames drawn whole: no texture to keep the last one in (%s)", SDL_GetError());
    forgetKeptTexture();
    keptRefused_ = true;
    return false;
}

void Renderer::showKept(const Color4B& background) {
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    int wide = 0, high = 0;
    SDL_GetRendererOutputSize(sdl_, &wide, &high);
    const SDL_Rect picture{int(screen_.x), int(screen_.y), int(SDL_ceilf(screen_.w)),
                           int(SDL_ceilf(screen_.h))};
    if (picture.x > 0 || picture.y > 0 || picture.w < wide || picture.h < high) {
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, background.r, background.g, background.b, background.a);
        SDL_RenderClear(sdl_);
    }
    SDL_RenderCopy(sdl_, kept_, &picture, &picture);
}

void Renderer::send(const Quad& quad) {
    ++drawCalls_;
    if (!quad.texture && !quad.opaque && shortcuts_ && blendIntoPixels(quad)) return;
    const SDL_BlendMode blend = quad.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (quad.texture) {
        SDL_SetTextureBlendMode(quad.texture, blend);
        // SDL applies a filter to the texture at once, not with the draws queued before.
        const SDL_ScaleMode filter = quad.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        SDL_ScaleMode current = filter;
        if (SDL_GetTextureScaleMode(quad.texture, &current) == 0 && current != filter) {
            SDL_RenderFlush(sdl_);
            SDL_SetTextureScaleMode(quad.texture, filter);
        }
    } else {
        SDL_SetRenderDrawBlendMode(sdl_, blend);
    }
    if (!quad.texture && quad.opaque && quad.fillsBox) {
        // SDL's software renderer blends a solid quad whatever the blend mode; a rectangle
        // it fills plainly.
        const SDL_Color& c = quad.vertices[0].color;
        SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(sdl_, &quad.box);
    } else {
        SDL_RenderGeometry(sdl_, quad.texture, quad.vertices, 4, quad.indices, 6);
    }
}

}  // namespace eng
