#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

struct SDL_Surface;
struct SDL_Texture;

namespace eng {

// An image on the renderer. Linear filtering unless set to nearest ("alias").
class Texture : public Ref {
public:
    ~Texture() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(float(width_), float(height_)); }
    void setAntiAliasTexParameters();  // linear
    void setAliasTexParameters();      // nearest
    bool isAntiAliased() const { return linear_; }
    SDL_Texture* sdl() const { return sdl_; }
    // Unique to this texture for the run: an SDL texture's address may be reused by the next.
    uint64_t getSerial() const { return serial_; }
    const std::string& getPath() const { return path_; }
    // True when no pixel of the region (texture pixels, origin top left) or of the ring of
    // pixels around it is short of full alpha: drawn at full opacity it needs no blending.
    // False for a texture that has no SDL texture.
    bool isOpaque(const Rect& pixels) const;
    // A region (whole texture pixels) cut into rectangles that hold every pixel of it that
    // is not wholly clear, in blocks of kBlock pixels. Empty when the texture has no SDL texture.
    std::vector<Rect> visibleParts(const Rect& pixels) const;

private:
    friend class TextureCache;
    Texture();
    // Reads which blocks of the picture are clear, opaque or neither; surface is 32 bits a pixel.
    void readBlocks(SDL_Surface* surface);
    SDL_Texture* sdl_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool linear_ = true;
    std::string path_;
    // What each block of kBlock x kBlock pixels holds, row by row.
    enum class Block : uint8_t { Clear, Mixed, Opaque };
    static constexpr int kBlock = 8;
    std::vector<Block> blocks_;
    bool allOpaque_ = false;
    uint64_t serial_;
};

}  // namespace eng
