#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/FontMatcher.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// The fonts of every label: faces found by name (FontMatcher), opened once per size and shared.
class FontLibrary {
public:
    using Face = FontFace;

    static FontLibrary& getInstance();

    // The face for family that can show every character of utf8Text (FontMatcher::findFace).
    Face findFace(const std::string& family, const std::string& utf8Text = std::string()) {
        return matcher_.findFace(family, utf8Text);
    }
    // The font of face at size pixels, opened once and kept. Null (logged once) on failure.
    TTF_Font* openFont(const Face& face, int size);
    // Closes every font and forgets the faces found (before the process ends); fonts found
    // afterwards are looked up again.
    void closeAll();

private:
    FontLibrary() = default;

    FontMatcher matcher_;
    std::map<std::tuple<Face, int>, TTF_Font*> fonts_;
};

}  // namespace eng
