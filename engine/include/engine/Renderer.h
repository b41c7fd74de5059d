#pragma once

#include <SDL_render.h>

#include <vector>

#include "engine/Letterbox.h"
#include "engine/Types.h"

namespace eng {

class Texture;

// Draws into the current target in design points (origin bottom left). Both the window
// backend and the headless backend hand the game one of these over an SDL_Renderer; the
// window backend letterboxes the design into the window, the headless one draws 800 x 480.
//
// A frame's quads are kept until finish() and only then sent to SDL, so that work nobody can
// see is left out: quads wholly off the screen, quads wholly under an opaque rectangle drawn
// after them, and the wholly clear parts of a large picture drawn texel for texel. Opaque
// quads (full opacity, and a texture region without a transparent pixel) are sent without
// blending, which gives the same pixels for less. Only the part of the last frame where quads
// changed is drawn again: headless the surface keeps it; in a window it is kept in a texture
// of the window's size, copied to the window every frame (where the renderer has no such
// textures, window frames are drawn whole).
class Renderer {
public:
    // pixels: the surface a software renderer draws into, when it is ours to write to (32-bit
    // ARGB): translucent rectangles are then blended into it here, as SDL would but faster.
    explicit Renderer(SDL_Renderer* sdlRenderer, SDL_Surface* pixels = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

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
    // Starts a frame: the whole target, bars included, is filled with color, and the drawing
    // kept inside the picture.
    void clear(const Color4B& color);
    // Where the design lies in the target's pixels, from the next frame on.
    void setLetterbox(const Letterbox& letterbox) { letterbox_ = letterbox; }
    // Sends the frame's quads to the target. Called before the target is shown or read;
    // once a frame, later calls do nothing.
    void finish();

    // Off, every quad is kept and blended as it comes: the plain path, which the frame drawn
    // with the shortcuts must match pixel for pixel.
    void setShortcuts(bool on) { shortcuts_ = on; }
    // The next frame is drawn whole, as if the target no longer held the last one.
    void forgetFrame() { shownKept_ = false; }
    // The kept frame's texture is lost (the device or its targets were reset): the next frame
    // makes a new one and draws it whole.
    void forgetKeptTexture();

    SDL_Renderer* sdl() const { return sdl_; }
    // Quads drawn by the last finish(), for benchmarks and tests.
    unsigned drawCalls() const { return drawCalls_; }

private:
    struct Quad {
        SDL_Texture* texture = nullptr;  // null for a solid quad
        uint64_t serial = 0;             // the texture's
        SDL_Vertex vertices[4] = {};
        const int* indices = nullptr;
        bool opaque = false;
        // Filtered linearly; off for a picture copied texel for texel, where nearest gives the
        // same pixels for less.
        bool linear = false;
        // Every corner on the box: the quad fills its box exactly.
        bool fillsBox = false;
        // Corners lower-left, lower-right, upper-right, upper-left, the picture not turned.
        bool upright = false;
        // Copied texel for texel by SDL's software renderer, not mirrored: clipped, it paints
        // the same pixels inside the clip.
        bool copied = false;
        bool hidden = false;  // under an opaque quad drawn after it
        SDL_FRect box = {};   // in target pixels, y down
    };
    // Adds a quad to the frame unless it is off the screen; false then.
    bool keep(Quad& quad);
    // Puts the last kept quad, which lands texel for texel, back as the parts of its picture
    // that are not wholly clear. They are blended as the whole would be: a part drawn
    // unblended would break SDL's batch of draws, which costs a software GL more.
    void keepVisibleParts(const Texture& texture, const Rect& sourcePixels);
    // Whether a kept quad lands texel for texel on the target's pixels.
    bool texelForTexel(const Quad& quad, const Rect& sourcePixels) const;
    SDL_FPoint toTarget(const Vec2& design) const;
    // Blends a translucent solid quad straight into pixels_; false when it is not a whole-pixel
    // rectangle there, and SDL must draw it.
    bool blendIntoPixels(const Quad& quad);
    // Fills the whole target, bars included, and keeps what follows inside the picture.
    void fillTarget(const Color4B& color);
    // Fills area alone, and keeps what follows inside it.
    void fillArea(const Color4B& color, const SDL_Rect& area);
    // The colour the target is filled with: the frame's, or that of an opaque rectangle over
    // the whole target under everything else left, which is then hidden.
    Color4B takeBackground();
    // Where this frame's shown quads differ from the last frame's, when the target still holds
    // that frame, grown to hold whole every quad there that paints otherwise clipped; false
    // when the whole target must be drawn. An empty area: nothing changed.
    bool changedArea(const Color4B& background, SDL_Rect& area) const;
    // Whether a quad drawn clipped paints what it would unclipped inside the clip.
    bool clipSafe(const Quad& quad) const;
    // Points drawing at the kept frame's texture, made or remade at the window's pixel size;
    // false when there is none to keep.
    bool drawIntoKept();
    // Shows the kept frame in the window: the bars filled, the picture copied unblended.
    void showKept(const Color4B& background);
    void send(const Quad& quad);
    bool onScreen(const SDL_FRect& box) const;
    SDL_FRect clipped(const SDL_FRect& box) const;
    // What an opaque box surely paints: a pixel in from every edge that is not the picture's,
    // so that rounding at a fractional edge cannot leave a pixel of what lies under it showing.
    SDL_FRect surelyPainted(const SDL_FRect& box) const;

    SDL_Renderer* sdl_;
    SDL_Surface* pixels_;
    std::vector<Quad> quads_;
    std::vector<SDL_FRect> covers_;
    // The quads the last frame showed, and what it was drawn on, while the target keeps it.
    std::vector<Quad> shown_, showing_;
    bool shownKept_ = false;
    // The window's frame, kept between frames; null headless, and where it cannot be made.
    SDL_Texture* kept_ = nullptr;
    bool keptRefused_ = false;
    Color4B shownBackground_;
    SDL_FRect shownScreen_ = {};
    unsigned drawCalls_ = 0;
    Color4B background_;
    bool framePending_ = false;
    Letterbox letterbox_;
    // The picture in the target, where the frame's quads can be seen.
    SDL_FRect screen_ = {};
    bool fractionalScale_ = false;
    bool shortcuts_ = true;
    bool software_ = false;
};

}  // namespace eng
