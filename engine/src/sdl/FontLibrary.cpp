#include "engine/FontLibrary.h"

#include <SDL_ttf.h>

#include "engine/Log.h"

namespace eng {

FontLibrary& FontLibrary::getInstance() {
    static FontLibrary* library = new FontLibrary();
    return *library;
}

TTF_Font* FontLibrary::openFont(const Face& face, int size) {
    const auto key = std::make_tuple(face, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        ENG_LOG_ERROR("text rendering unavailable: %s", TTF_GetError());
        return fonts_[key] = nullptr;
    }
    // No face at all has been reported already, when it was looked for.
    if (face.file.empty()) return fonts_[key] = nullptr;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
    if (!font) ENG_LOG_ERROR("font \"%s\" at %d not opened: %s", face.file.c_str(), size, TTF_GetError());
    return fonts_[key] = font;
}

void FontLibrary::closeAll() {
    for (auto& entry : fonts_) {
        if (entry.second) TTF_CloseFont(entry.second);
    }
    fonts_.clear();
    // The matcher's own fonts go before the library they were opened with.
    matcher_.reset();
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace eng
