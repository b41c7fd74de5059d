/*
 * Describes a picture inside a texture: its upright rectangle, whether it is stored turned, and
 * where it sat before its empty border was trimmed. Each frame retains its texture until
 * destroyed.
 */
#include "engine/SpriteFrame.h"

#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::createWithImageFile(const std::string& file) {
    Texture* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return nullptr;
    SpriteFrame* frame =
        create(texture, Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())));
    frame->setName(file);
    return frame;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    // An untrimmed, upright frame: the original size equals the rectangle, so the trimmed origin
    // is 0,0.
    return create(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    if (!texture) return nullptr;
    auto* frame = new SpriteFrame();
    texture->retain();
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

Rect SpriteFrame::getStoredRect() const {
    if (!rotated_) return rect_;
    // A turned frame takes up swapped space: a 60 by 40 picture covers 40 by 60 in the texture.
    return Rect(rect_.origin.x, rect_.origin.y, rect_.size.height, rect_.size.width);
}

// The offset is measured between centers. A 60 by 40 picture from a 100 by 80 original with offset
// 5,-10 starts at 20 + 5 = 25 and 20 - 10 = 10.
Vec2 SpriteFrame::getTrimmedOrigin() const {
    return Vec2((originalSize_.width - rect_.size.width) / 2 + offset_.x,
                (originalSize_.height - rect_.size.height) / 2 + offset_.y);
}

}  // namespace eng
