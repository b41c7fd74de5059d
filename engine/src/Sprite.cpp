/*
 * A node that shows one sprite frame, or nothing. The creators build an empty sprite and then run
 * one of the init functions, and the picture setters here all go through showFrame, which swaps
 * the frame reference, the image name and the content size together. Texture and rectangle are
 * read from the frame, and drawing places its trimmed picture inside the untrimmed size.
 */
#include "engine/Sprite.h"

#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

namespace eng {
namespace {

// Builds a sprite and hands it to the pool; init is one of the picture setters, whose
// failure still leaves a usable empty sprite.
template <class Init>
Sprite* makeSprite(Init init) {
    // The result of init is dropped on purpose: callers get a sprite even when its picture is
    // missing.
    Sprite* sprite = Sprite::create();
    init(sprite);
    return sprite;
}

Rect wholeTexture(const Texture& texture) {
    return Rect(0, 0, float(texture.getPixelsWide()), float(texture.getPixelsHigh()));
}

}  // namespace

Sprite::Sprite() {
    // Position, rotation and scale therefore refer to the middle of the picture.
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite::~Sprite() {
    if (frame_) frame_->release();
}

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->init();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& file) {
    return makeSprite([&](Sprite* s) { s->initWithFile(file); });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return makeSprite([&](Sprite* s) { s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return makeSprite([&](Sprite* s) { s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite* s) { s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return makeSprite([&](Sprite* s) { s->initWithSpriteFrameName(name); });
}

bool Sprite::init() {
    return Node::init();
}

bool Sprite::initWithFile(const std::string& file) {
    SpriteFrame* frame = SpriteFrame::createWithImageFile(file);
    showFrame(frame, file);
    return frame != nullptr;
}

bool Sprite::initWithTexture(Texture* texture) {
    // A null texture is passed on with an empty rectangle, so it clears the sprite instead of
    // being dereferenced.
    return initWithTexture(texture, texture ? wholeTexture(*texture) : Rect());
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    // SpriteFrame::create returns null for a null texture, and showFrame then leaves the sprite
    // empty. A bare texture has no name to record.
    showFrame(SpriteFrame::create(texture, rect), std::string());
    return texture != nullptr;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    showFrame(frame, frame ? frame->getName() : std::string());
    return frame != nullptr;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    // The name is recorded even when the lookup failed, so the sprite still tells which picture
    // was asked for.
    showFrame(frame, name);
    return frame != nullptr;
}

// Compares identity, not content: two frames with the same texture and rectangle are different.
// Null is not displayed, even on an empty sprite.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame == frame_;
}

Texture* Sprite::getTexture() const {
    return frame_ ? frame_->getTexture() : nullptr;
}

Rect Sprite::getTextureRect() const {
    return frame_ ? frame_->getRect() : Rect();
}

void Sprite::showFrame(SpriteFrame* frame, const std::string& name) {
    // Retain before release: showing the current frame again could otherwise delete it when the
    // sprite holds its only reference.
    if (frame) frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
    imageName_ = name;
    // The size is the untrimmed one, so frames trimmed differently still line up. Without a frame
    // the sprite has zero size.
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

void Sprite::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!frame_) return;
    const Vec2 origin = frame_->getTrimmedOrigin();
    // The upright size, even for a frame stored turned in the texture; the stored rectangle and
    // the rotated flag passed below let the renderer match the two.
    const Size& size = frame_->getRect().size;
    // The corners run around the rectangle from the origin: along x, then along y, then back.
    const Vec2 corners[4] = {
        toWorld.apply(origin),
        toWorld.apply(Vec2(origin.x + size.width, origin.y)),
        toWorld.apply(Vec2(origin.x + size.width, origin.y + size.height)),
        toWorld.apply(Vec2(origin.x, origin.y + size.height)),
    };
    renderer.drawTexture(*frame_->getTexture(), frame_->getStoredRect(), corners, getColor(), getOpacity(),
                         frame_->isRotated());
}

}  // namespace eng
