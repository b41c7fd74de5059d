#pragma once

#include "engine/Letterbox.h"
#include "engine/Types.h"

struct SDL_Renderer;
struct SDL_FPoint;

namespace eng {

class Texture;

// Draws into the current target in design points (origin bottom left). Both the window
// backend and the headless backend hand the game one of these over an SDL_Renderer; the
// window backend letterboxes the design into the window, the headless one draws 800 x 480.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* sdlRenderer);

    // A textured quad: source rectangle in texture pixels (origin top left, as in the
    // image file), corners in design points in the order lower-left, lower-right,
    // upper-right, upper-left. rotated = the source region is stored turned 90 degrees
    // clockwise (atlas frames); sourcePixels is then the region as it lies in the texture.
    // Drawing a texture that has no SDL texture (no renderer yet, renderer gone) is a no-op.
    void drawTexture(Texture& texture, const Rect& sourcePixels, const Vec2 corners[4], const Color3B& tint,
                     uint8_t opacity, bool rotated = false);
    // A solid quad, corners as above.
    void fillQuad(const Vec2 corners[4], const Color4B& color);
    // A node's rectangle from (0, 0) to size, in the node's own points, mapped by toWorld.
    void fillRect(const Size& size, const AffineTransform& toWorld, const Color4B& color);
    // Starts a frame: fills the whole target, bars included, and keeps the drawing inside the
    // picture.
    void clear(const Color4B& color);
    // Where the design lies in the target's pixels, from the next frame on.
    void setLetterbox(const Letterbox& letterbox) { letterbox_ = letterbox; }

    SDL_Renderer* sdl() const { return sdl_; }
    // Quads drawn since the last clear, for benchmarks and tests.
    unsigned drawCalls() const { return drawCalls_; }

private:
    SDL_FPoint toTarget(const Vec2& design) const;

    SDL_Renderer* sdl_;
    Letterbox letterbox_;
    unsigned drawCalls_ = 0;
    bool fractionalScale_ = false;
};

}  // namespace eng
