#pragma once

#include <string>

#include "engine/Sprite.h"

namespace eng {

// A line or a box of text in a TrueType font. The font name goes through fontconfig
// ("Arial" finds its metric twin); characters the face lacks (Chinese, Japanese) come from a
// face that has them. "\n" breaks a line, "\r" is never drawn (so "\n\r" is one break).
// Lines are centred on each other. Text is drawn white and tinted with the node's colour.
// Works without a window: the size always comes from the rendered text.
class LabelTTF : public Sprite {
public:
    // One or more lines, as wide as the text.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    // Laid out in a box: lines wrap at its width and start at its top; the label's size is
    // the box (a height of 0 takes the text's height). Text beyond the box is cut off.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions);

    // New text: the size is recomputed and the label stays centred where it is; colour,
    // opacity and the texture's filtering (alias or antialias) stay as they were.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    const Size& getDimensions() const { return dimensions_; }

private:
    LabelTTF() = default;
    void renderText();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
    Size dimensions_;
    bool antiAliased_ = true;
};

}  // namespace eng
