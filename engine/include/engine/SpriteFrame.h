#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class Texture;

// A picture inside a texture: a whole image file, an atlas frame or a label's text. Atlas
// frames may be trimmed (transparent borders cut off when packing) and stored turned; the
// frame still stands for the whole original picture, so sprites showing it have the
// original size and the trimmed part is drawn where it was.
class SpriteFrame : public Ref {
public:
    // The whole picture of an image file, named after it; null (logged once) when missing.
    static SpriteFrame* createWithImageFile(const std::string& file);
    // The region rect of texture as an untrimmed, upright picture.
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    // rect: the picture's region in texture pixels (origin top left) with its upright width
    // and height; rotated: stored turned 90 degrees clockwise, so it covers rect.height x
    // rect.width pixels there. offset: from the centre of the original picture to the centre
    // of the trimmed one, y up. originalSize: the picture before trimming.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    ~SpriteFrame() override;

    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    // The region as it lies in the texture (width and height swapped when rotated).
    Rect getStoredRect() const;
    // Lower-left corner of the trimmed picture inside the original one, y up.
    Vec2 getTrimmedOrigin() const;
    // The file or atlas name the frame was made from; empty when made from a bare texture.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    SpriteFrame() = default;

    Texture* texture_ = nullptr;  // retained
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace eng
