/*
 * Draws a string as a white image with SDL_ttf and shows it as a sprite frame. Creating a label
 * and changing its text both end in renderText, which picks the font, builds a new texture and
 * replaces the frame. With a width in dimensions_ the text wraps and is placed in a box; without
 * one the frame is as large as the text.
 */
#include "engine/LabelTTF.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/FontLibrary.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace eng {
namespace {

std::string withoutCarriageReturns(const std::string& text) {
    std::string clean = text;
    clean.erase(std::remove(clean.begin(), clean.end(), '\r'), clean.end());
    return clean;
}

// The part of a text image of size text that shows in a box, top-aligned and centred
// across, as a frame standing for the whole box.
SpriteFrame* frameInBox(Texture* texture, const Size& box) {
    // A text of 300 by 40 in a box of 200 by 100 shows 200 by 40, starting at x 50. The offset is
    // (0, 30): it lifts the centred strip by 30, so that its top meets the top of the box.
    const Size text = texture->getContentSize();
    const float wide = std::min(text.width, box.width);
    const float high = std::min(text.height, box.height);
    const Rect visible((text.width - wide) / 2, 0, wide, high);
    const Vec2 offset(0, (box.height - high) / 2);
    return SpriteFrame::create(texture, visible, false, offset, box);
}

}  // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size());
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions) {
    auto* label = new LabelTTF();
    label->init();
    label->text_ = text;
    label->fontName_ = fontName;
    label->fontSize_ = fontSize;
    label->dimensions_ = dimensions;
    label->renderText();
    label->autorelease();
    return label;
}

void LabelTTF::setString(const std::string& text) {
    // Rendering is costly, so an unchanged text keeps its texture.
    if (text == text_) return;
    text_ = text;
    renderText();
}

void LabelTTF::renderText() {
    // Game code sets the filter on the label's texture; the next texture inherits it.
    if (getTexture()) antiAliased_ = getTexture()->isAntiAliased();
    const std::string clean = withoutCarriageReturns(text_);
    // The face is chosen for this very text, so a new string may bring another font.
    const FontLibrary::Face face = FontLibrary::getInstance().findFace(fontName_, clean);
    // Rounded to whole points and at least 1: 17.5 becomes 18, while 0.2 would round to 0 and
    // becomes 1.
    TTF_Font* font = FontLibrary::getInstance().openFont(face, std::max(1, int(std::lround(fontSize_))));
    SDL_Surface* surface = nullptr;
    if (font && !clean.empty()) {
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        const SDL_Color white{255, 255, 255, 255};
        // A wrap width of 0 breaks only at line breaks. A negative one is raised to 0 first, as it
        // has no meaning in an unsigned number.
        surface = TTF_RenderUTF8_Blended_Wrapped(font, clean.c_str(), white,
                                                 Uint32(std::max(0.0f, dimensions_.width)));
    }
    Texture* texture = surface ? TextureCache::getInstance().createTexture(surface) : nullptr;
    // The texture has its own copy of the pixels; a null surface is accepted here.
    SDL_FreeSurface(surface);
    if (texture && !antiAliased_) texture->setAliasTexParameters();

    SpriteFrame* frame = nullptr;
    if (texture && dimensions_.width > 0) {
        // With a width but no height, the box is as high as the rendered text.
        const float high = dimensions_.height > 0 ? dimensions_.height : float(texture->getPixelsHigh());
        frame = frameInBox(texture, Size(dimensions_.width, high));
    } else if (texture) {
        frame = SpriteFrame::create(
            texture, Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
    }
    showFrame(frame, std::string());
    // With no text to show, the label still takes up its box.
    if (!frame && dimensions_.width > 0) setContentSize(dimensions_);
}

}  // namespace eng
