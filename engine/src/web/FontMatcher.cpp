#include "engine/FontMatcher.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <set>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace eng {
namespace {

// The fonts the page carries in its resources (subsets of Liberation Sans, the metric twin of
// Arial, and of WenQuanYi Micro Hei), in the order they are tried: every family the game names
// is drawn with the first that has all the characters of the text.
const char* const kBundledFonts[] = {"fonts/LiberationSans-Regular.ttf", "fonts/WenQuanYiMicroHei.ttf"};
// Only asked which glyphs it has; the size does not matter.
constexpr int kProbeSize = 16;

// Code points of a UTF-8 text; a broken sequence counts as U+FFFD and the next byte goes on.
std::vector<Uint32> codePoints(const std::string& text) {
    static const unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::vector<Uint32> points;
    for (size_t i = 0; i < text.size();) {
        const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
        const size_t length = byte(i) < 0x80 ? 1 : Trace::utf8SequenceLength(text, i);
        if (length == 0) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        Uint32 point = byte(i) & kLeadMask[length];
        for (size_t k = 1; k < length; ++k) point = (point << 6) | (byte(i + k) & 0x3Fu);
        points.push_back(point);
        i += length;
    }
    return points;
}

}  // namespace

struct FontMatcher::State {
    struct Bundled {
        FontFace face;
        TTF_Font* probe = nullptr;
    };
    std::vector<Bundled> fonts;
    bool opened = false;
    // Texts already reported as not drawable.
    std::set<std::string> uncovered;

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
    // Boxes in place of letters: the bundled fonts were cut without some character of the game.
    if (state_->uncovered.insert(utf8Text).second)
        ENG_LOG_ERROR("no bundled font has every character of \"%s\"", utf8Text.c_str());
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
    for (Uint32 point : codePoints(utf8Text)) {
        // Line breaks are never drawn and need no glyph.
        if (point != '\n' && point != '\r' && !TTF_GlyphIsProvided32(font, point)) return false;
    }
    return true;
}

}  // namespace eng
