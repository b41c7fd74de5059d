#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/HeadlessBackend.h"
#include "engine/Types.h"

namespace eng {

class Node;
class Texture;

// Test canvas: a headless backend, textures made from literal pixels, and frames drawn from
// a node tree with its pixels read back.
class HeadlessCanvas {
public:
    HeadlessCanvas();
    ~HeadlessCanvas();

    // Draws root (not a scene: any node, at the design origin) on black.
    void draw(Node* root);
    // For drawing by hand: clear, draw with renderer(), then present().
    Renderer& renderer() { return backend_->getRenderer(); }
    void present() { backend_->present(); }
    // The pixel at design point (x, y), y up, as drawn by the last draw().
    Color4B pixelAt(int x, int y) const;

    // A texture of w x h pixels given row by row from the top, as 0xAARRGGBB; cached as name.
    static Texture* makeTexture(const std::string& name, int w, int h, const std::vector<uint32_t>& argb);
    // The same pixels as a surface, for writing image files.
    static SDL_Surface* makeSurface(int w, int h, const std::vector<uint32_t>& argb);

private:
    std::unique_ptr<HeadlessBackend> backend_;
};

}  // namespace eng
