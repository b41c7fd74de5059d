#include "engine/FontMatcher.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {
namespace {

// The fonts the page carries in its resources (subsets of Liberation Sans, the metric twin of
// Arial, and of WenQuanYi Micro Hei), in the order they are tried: every family the game names
// is drawn with the first that has all the characters of the text.
const char* const kBundledFonts[] = {"fonts/LiberationSans-Regular.ttf", "fonts/WenQuanYiMicroHei.ttf"};
// Only asked which glyphs it has; the size does not matter.
constexpr int kProbeSize = 16;

}  // namespace

struct FontMatcher::State {
    struct Bundled {
        FontFace face;
        TTF_Font* probe = nullptr;
    };
    std::vector<Bundled> fonts;
    bool opened = false;

    void open();
    static bool covers(TTF_Font* font, const std::string& utf8Text);
};

FontMatcher::FontMatcher() : state_(std::make_unique<State>()) {}

FontMatcher::~FontMatcher() = default;

FontFace FontMatcher::findFace(const std::string& /*family*/, const std::string& utf8Text) {
    state_->open();
    // Each bundled font that would not open has been reported already.
    if (state_->fonts.empty()) return FontFace();
    for (const State::Bundled& font : state_->fonts) {
        if (State::covers(font.probe, utf8Text)) return font.face;
    }
    return state_->fonts.front().face;
}

void FontMatcher::reset() {
    for (State::Bundled& font : state_->fonts) TTF_CloseFont(font.probe);
    state_->fonts.clear();
    state_->opened = false;
}

void FontMatcher::State::open() {
    if (opened) return;
    opened = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        ENG_LOG_ERROR("text rendering unavailable: %s", TTF_GetError());
        return;
    }
    for (const char* name : kBundledFonts) {
        const std::string path = FileUtils::getInstance().fullPathForFilename(name);
        TTF_Font* probe = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), kProbeSize);
        if (!probe) {
            ENG_LOG_ERROR("bundled font \"%s\" not opened: %s", name, TTF_GetError());
            continue;
        }
        fonts.push_back({FontFace{path, 0}, probe});
    }
}

bool FontMatcher::State::covers(TTF_Font* font, const std::string& utf8Text) {
    if (utf8Text.empty()) return true;
    Uint32* points = reinterpret_cast<Uint32*>(SDL_iconv_utf8_ucs4(utf8Text.c_str()));
    bool all = points != nullptr;
    for (const Uint32* p = points; all && *p; ++p) {
        // Line breaks are never drawn and need no glyph.
        if (*p != '\n' && *p != '\r') all = TTF_GlyphIsProvided32(font, *p) != 0;
    }
    SDL_free(points);
    return all;
}

}  // namespace eng
