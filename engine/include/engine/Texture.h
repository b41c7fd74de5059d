#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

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
    const std::string& getPath() const { return path_; }
    // True when no pixel of the region (texture pixels, origin top left) or of the ring of
    // pixels around it is short of full alpha: drawn at full opacity it needs no blending.
    // False for a texture that has no SDL texture.
    bool isOpaque(const Rect& pixels) const;

private:
    friend class TextureCache;
    Texture() = default;
    SDL_Texture* sdl_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool linear_ = true;
    std::string path_;
    // Per block of kOpaqueBlock x kOpaqueBlock pixels, row by row: no pixel short of full alpha.
    static constexpr int kOpaqueBlock = 8;
    std::vector<bool> opaqueBlocks_;
    bool allOpaque_ = false;
};

}  // namespace eng
