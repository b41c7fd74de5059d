#include "engine/FontMatcher.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <vector>

#include "engine/Log.h"

namespace eng {
namespace {

// Code points of a UTF-8 text; a broken sequence counts as U+FFFD and the next byte goes on.
std::vector<FcChar32> codePoints(const std::string& text) {
    std::vector<FcChar32> points;
    const auto* bytes = reinterpret_cast<const FcChar8*>(text.data());
    int left = int(text.size());
    while (left > 0) {
        FcChar32 point = 0;
        int used = FcUtf8ToUcs4(bytes, &point, left);
        if (used <= 0) {
            point = 0xFFFD;
            used = 1;
        }
        // Line breaks are never drawn and need no glyph.
        if (point != '\n' && point != '\r') points.push_back(point);
        bytes += used;
        left -= used;
    }
    return points;
}

// The families a matched pattern asked for: the one named first, then fontconfig's stand-ins.
std::string familiesTried(FcPattern* pattern) {
    std::string names;
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        names += std::string(names.empty() ? "\"" : ", \"") + reinterpret_cast<const char*>(family) + "\"";
    return names;
}

std::string fontFolders() {
    std::string folders;
    FcStrList* list = FcConfigGetFontDirs(nullptr);
    while (FcChar8* folder = list ? FcStrListNext(list) : nullptr)
        folders += (folders.empty() ? "" : ", ") + std::string(reinterpret_cast<const char*>(folder));
    if (list) FcStrListDone(list);
    return folders.empty() ? "none" : folders;
}

}  // namespace

struct FontMatcher::State {
    std::map<std::string, FontFace> familyFaces;
    // The characters of every face matched so far.
    std::map<FontFace, FcCharSet*> charsets;
    bool missingReported = false;

    FontFace match(const std::string& family, const std::string& utf8Text, bool requireText);
    bool covers(const FontFace& face, const std::string& utf8Text) const;
};

FontMatcher::FontMatcher() : state_(std::make_unique<State>()) {}

FontMatcher::~FontMatcher() = default;

FontFace FontMatcher::findFace(const std::string& family, const std::string& utf8Text) {
    auto known = state_->familyFaces.find(family);
    if (known == state_->familyFaces.end())
        known = state_->familyFaces.emplace(family, state_->match(family, "", false)).first;
    if (utf8Text.empty() || state_->covers(known->second, utf8Text)) return known->second;
    const FontFace covering = state_->match(family, utf8Text, true);
    return covering.file.empty() ? known->second : covering;
}

void FontMatcher::reset() {
    for (auto& entry : state_->charsets) FcCharSetDestroy(entry.second);
    state_->charsets.clear();
    state_->familyFaces.clear();
    FcFini();
}

FontFace FontMatcher::State::match(const std::string& family, const std::string& utf8Text, bool requireText) {
    FontFace face;
    // Loads the configuration the first time (again after reset); then does nothing.
    if (FcInit() != FcTrue) return face;
    FcPattern* pattern = FcPatternCreate();
    // Built field by field, not parsed from the name, so no character in a name means more.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcCharSet* wanted = nullptr;
    if (requireText) {
        wanted = FcCharSetCreate();
        for (FcChar32 point : codePoints(utf8Text)) FcCharSetAddChar(wanted, point);
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    if (found && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        face.file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(found, FC_INDEX, 0, &face.index);
        FcCharSet* charset = nullptr;
        if (!charsets.count(face) && FcPatternGetCharSet(found, FC_CHARSET, 0, &charset) == FcResultMatch)
            charsets[face] = FcCharSetCopy(charset);
    }
    if (found) FcPatternDestroy(found);
    if (wanted) FcCharSetDestroy(wanted);
    // With no font for one family there is none for the others either: said once.
    if (face.file.empty() && !missingReported) {
        missingReported = true;
        ENG_LOG_ERROR("no font found: tried %s in the font folders %s; text is not drawn",
                      familiesTried(pattern).c_str(), fontFolders().c_str());
    }
    FcPatternDestroy(pattern);
    return face;
}

bool FontMatcher::State::covers(const FontFace& face, const std::string& utf8Text) const {
    auto it = charsets.find(face);
    if (it == charsets.end()) return false;
    for (FcChar32 point : codePoints(utf8Text)) {
        if (!FcCharSetHasChar(it->second, point)) return false;
    }
    return true;
}

}  // namespace eng
