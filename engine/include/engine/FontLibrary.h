#pragma once

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;
struct _FcCharSet;

namespace eng {

// Font names as the game writes them ("Arial", "Trebuchet MS") turned into font files by
// fontconfig, and the opened fonts shared by every label. When the named face lacks some
// characters of a text (Chinese, Japanese), a face that has them is taken instead.
class FontLibrary {
public:
    struct Face {
        std::string file;
        int index = 0;  // face number inside a font collection
        bool operator<(const Face& o) const { return std::tie(file, index) < std::tie(o.file, o.index); }
    };

    static FontLibrary& getInstance();

    // The face for family that can show every character of utf8Text; fontconfig's nearest
    // match for the family otherwise. Empty file when no font is installed at all (said once,
    // naming the families and folders tried).
    Face findFace(const std::string& family, const std::string& utf8Text = std::string());
    // The font of face at size pixels, opened once and kept. Null (logged once) on failure.
    TTF_Font* openFont(const Face& face, int size);
    // Closes every font and lets fontconfig go (before the process ends); fonts found
    // afterwards are looked up again.
    void closeAll();

private:
    FontLibrary() = default;
    Face matchFace(const std::string& family, const std::string& utf8Text, bool requireText);
    bool faceCovers(const Face& face, const std::string& utf8Text) const;

    std::map<std::string, Face> familyFaces_;
    // The characters of every face matched so far.
    std::map<Face, _FcCharSet*> charsets_;
    std::map<std::tuple<Face, int>, TTF_Font*> fonts_;
    bool missingReported_ = false;
};

}  // namespace eng
