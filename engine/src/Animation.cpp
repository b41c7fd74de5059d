/*
 * Holds sprite frames and one delay per unit. Each frame is retained once per entry and released
 * by the destructor; both create() forms return autoreleased animations.
 */
#include "engine/Animation.h"

#include "engine/SpriteFrame.h"

namespace eng {

Animation* Animation::create(float delayPerUnit) {
    auto* animation = new Animation();
    animation->delayPerUnit_ = delayPerUnit;
    animation->autorelease();
    return animation;
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    Animation* animation = create(delayPerUnit);
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : frames_) frame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Null frames are dropped, so a list of three with one null yields two entries.
    if (!frame) return;
    frame->retain();
    frames_.push_back(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    addSpriteFrame(SpriteFrame::createWithImageFile(file));
}

}  // namespace eng
