#include "engine/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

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

FontLibrary& FontLibrary::getInstance() {
    static FontLibrary* library = new FontLibrary();
    return *library;
}

FontLibrary::Face FontLibrary::findFace(const std::string& family, const std::string& utf8Text) {
    auto known = familyFaces_.find(family);
    if (known == familyFaces_.end()) known = familyFaces_.emplace(family, matchFace(family, "", false)).first;
    if (utf8Text.empty() || faceCovers(known->second, utf8Text)) return known->second;
    const Face covering = matchFace(family, utf8Text, true);
    return covering.file.empty() ? known->second : covering;
}

FontLibrary::Face FontLibrary::matchFace(const std::string& family, const std::string& utf8Text,
                                         bool requireText) {
    Face face;
    // Loads the configuration the first time (again after closeAll); then does nothing.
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
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        face.file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
        FcCharSet* charset = nullptr;
        if (!charsets_.count(face) && FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch)
            charsets_[face] = FcCharSetCopy(charset);
    }
    if (match) FcPatternDestroy(match);
    if (wanted) FcCharSetDestroy(wanted);
    // With no font for one family there is none for the others either: said once.
    if (face.file.empty() && !missingReported_) {
        missingReported_ = true;
        ENG_LOG_ERROR("no font found: tried %s in the font folders %s; text is not drawn",
                      familiesTried(pattern).c_str(), fontFolders().c_str());
    }
    FcPatternDestroy(pattern);
    return face;
}

bool FontLibrary::faceCovers(const Face& face, const std::string& utf8Text) const {
    auto it = charsets_.find(face);
    if (it == charsets_.end()) return false;
    for (FcChar32 point : codePoints(utf8Text)) {
        if (!FcCharSetHasChar(it->second, point)) return false;
    }
    return true;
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
    if (TTF_WasInit()) TTF_Quit();
    for (auto& entry : charsets_) FcCharSetDestroy(entry.second);
    charsets_.clear();
    familyFaces_.clear();
    FcFini();
}

}  // namespace eng
