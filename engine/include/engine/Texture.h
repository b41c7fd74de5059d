#pragma once

#include <string>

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

private:
    friend class TextureCache;
    Texture() = default;
    SDL_Texture* sdl_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool linear_ = true;
    std::string path_;
};

}  // namespace eng
