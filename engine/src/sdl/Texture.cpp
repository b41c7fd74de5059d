/*
 * Holds an SDL texture with its filter mode and a table that sorts the picture's square blocks
 * into opaque, clear and mixed. readBlocks() fills the table from the surface's alpha; isOpaque()
 * and visibleParts() then answer from it without touching pixels again. The renderer uses the
 * first to draw without blending and the second to leave out clear areas.
 */
#include "engine/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/TextureCache.h"

namespace eng {

Texture::Texture() {
    // Serials start at 1 and are not reused, so the renderer can tell a new texture from a
    // destroyed one whose address it happens to share.
    static uint64_t made = 0;
    serial_ = ++made;
}

Texture::~Texture() {
    // Leaves the cache's live_ first, so no pointer to a destroyed texture stays there.
    TextureCache::getInstance().live_.erase(this);
    if (sdl_) SDL_DestroyTexture(sdl_);
}

void Texture::setAntiAliasTexParameters() {
    // The choice is recorded even while there is no SDL texture to apply it to.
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
    // Without a table nothing is known about the pixels, so the answer is the one that keeps
    // blending on.
    if (blocks_.empty()) return false;
    // A texel more on each side: linear filtering reads past the edge of a region.
    const int left = std::max(0, int(std::floor(pixels.getMinX())) - 1);
    // For example, rows 10 to 20 are checked as 9 to 21, cut off at the picture's edges.
    const int top = std::max(0, int(std::floor(pixels.getMinY())) - 1);
    const int right = std::min(width_, int(std::ceil(pixels.getMaxX())) + 1);
    const int bottom = std::min(height_, int(std::ceil(pixels.getMaxY())) + 1);
    // Rounds up, so a partial block at the right edge has its own column; it must match the count
    // in readBlocks(), or the index below lands on the wrong block.
    const int columns = (width_ + kBlock - 1) / kBlock;
    for (int row = top / kBlock; row * kBlock < bottom; ++row) {
        for (int column = left / kBlock; column * kBlock < right; ++column) {
            if (blocks_[size_t(row) * size_t(columns) + size_t(column)] != Block::Opaque) return false;
        }
    }
    return true;
}

// Needs 32-bit pixels when the surface has an alpha mask, because each one is read as a uint32_t.
void Texture::readBlocks(SDL_Surface* surface) {
    const int size = kBlock;
    const int columns = (surface->w + size - 1) / size;
    const int rows = (surface->h + size - 1) / size;
    const uint32_t alpha = surface->format->Amask;
    if (alpha == 0) {
        blocks_.assign(size_t(columns) * size_t(rows), Block::Opaque);
        allOpaque_ = true;
        return;
    }
    // Per block: a pixel short of full alpha seen, a pixel not wholly clear seen.
    std::vector<uint8_t> seen(size_t(columns) * size_t(rows), 0);
    constexpr uint8_t kNotOpaque = 1, kNotClear = 2;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            size_t(y) * size_t(surface->pitch));
        uint8_t* blockRow = &seen[size_t(y / size) * size_t(columns)];
        for (int x = 0; x < surface->w; ++x) {
            const uint32_t a = row[x] & alpha;
            // A clear pixel sets only kNotOpaque, a fully opaque one only kNotClear, and a
            // translucent one both.
            blockRow[x / size] |= (a != alpha ? kNotOpaque : 0) | (a != 0 ? kNotClear : 0);
        }
    }
    SDL_UnlockSurface(surface);
    blocks_.resize(seen.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        // A block with both clear and opaque pixels has both bits set and becomes Mixed, though no
        // pixel in it is translucent.
        blocks_[i] = !(seen[i] & kNotOpaque) ? Block::Opaque
                     : (seen[i] & kNotClear) ? Block::Mixed
                                             : Block::Clear;
    }
    allOpaque_ =
        std::all_of(blocks_.begin(), blocks_.end(), [](Block block) { return block == Block::Opaque; });
}

// The parts do not overlap and are cut to the region asked for. They follow block edges, so they
// can include clear pixels of mixed blocks.
std::vector<Rect> Texture::visibleParts(const Rect& pixels) const {
    std::vector<Rect> parts;
    if (!sdl_ || blocks_.empty()) return parts;
    // No extra texel is added here as in isOpaque(): the renderer asks for parts only when texels
    // land one to one, unfiltered.
    const int left = std::max(0, int(pixels.getMinX())), top = std::max(0, int(pixels.getMinY()));
    const int right = std::min(width_, int(pixels.getMaxX())),
              bottom = std::min(height_, int(pixels.getMaxY()));
    const int columns = (width_ + kBlock - 1) / kBlock;
    // Runs of blocks that are not clear along each row of blocks; a run just like one of the
    // row above makes that rectangle taller.
    struct Run {
        int first, end;
        size_t part;
    };
    std::vector<Run> above, here;
    for (int row = top / kBlock; row * kBlock < bottom; ++row) {
        here.clear();
        const float y0 = float(std::max(top, row * kBlock)), y1 = float(std::min(bottom, (row + 1) * kBlock));
        for (int column = left / kBlock; column * kBlock < right;) {
            const auto clear = [&](int c) {
                return blocks_[size_t(row) * size_t(columns) + size_t(c)] == Block::Clear;
            };
            const bool shown = !clear(column);
            // Extends the run while blocks stay on the same side, shown or clear; clear runs are
            // stepped over without adding a part.
            int end = column + 1;
            while (end * kBlock < right && !clear(end) == shown) ++end;
            if (shown) {
                // With blocks of 32, a run over columns 1 and 2 in the first row gives a part at
                // 32, 0 sized 64 by 32; the same run in the next row makes it 64 high.
                auto same = std::find_if(above.begin(), above.end(), [&](const Run& run) {
                    return run.first == column && run.end == end;
                });
                size_t part = parts.size();
                if (same != above.end()) {
                    part = same->part;
                    parts[part].size.height = y1 - parts[part].origin.y;
                } else {
                    const float x0 = float(std::max(left, column * kBlock)),
                                x1 = float(std::min(right, end * kBlock));
                    parts.push_back(Rect(x0, y0, x1 - x0, y1 - y0));
                }
                here.push_back(Run{column, end, part});
            }
            column = end;
        }
        // Only the row directly above can be extended, so a wholly clear row ends every part over
        // it.
        above.swap(here);
    }
    return parts;
}

}  // namespace eng
