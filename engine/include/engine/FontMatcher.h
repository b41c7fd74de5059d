#pragma once

#include <memory>
#include <string>
#include <tuple>

namespace eng {

// One face of a font file.
struct FontFace {
    std::string file;
    int index = 0;  // face number inside a font collection
    bool operator<(const FontFace& o) const { return std::tie(file, index) < std::tie(o.file, o.index); }
};

// Font names as the game writes them ("Arial", "Trebuchet MS") turned into font files: by
// fontconfig on the desktop, among the fonts bundled with the resources in the browser. When
// the named face lacks some characters of a text (Chinese, Japanese), a face that has them is
// taken instead.
class FontMatcher {
public:
    FontMatcher();
    ~FontMatcher();
    FontMatcher(const FontMatcher&) = delete;
    FontMatcher& operator=(const FontMatcher&) = delete;

    // The face for family that can show every character of utf8Text; the nearest match for the
    // family otherwise. Empty file when there is no font at all (logged).
    FontFace findFace(const std::string& family, const std::string& utf8Text);
    // Forgets every face found (and lets fontconfig go); later lookups start again.
    void reset();

private:
    // What each way of finding fonts keeps between lookups.
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace eng
