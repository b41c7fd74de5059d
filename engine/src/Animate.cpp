#include "engine/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"

namespace eng {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* animate = new Animate(animation);
    animate->autorelease();
    return animate;
}

Animate::Animate(Animation* animation) : IntervalAction(animation->getDuration()), animation_(animation) {
    animation_->retain();
}

Animate::~Animate() {
    animation_->release();
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    shownIndex_ = -1;
    update(0);
}

void Animate::update(float progress) {
    const auto& frames = animation_->getFrames();
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (!sprite || frames.empty()) return;
    const int last = int(frames.size()) - 1;
    // From the exact elapsed time rather than the float progress, so that a frame changes on
    // the step its time is reached (0.2 s = 12 steps), not one step late.
    int index = last;
    const float delay = animation_->getDelayPerUnit();
    if (progress < 1 && delay > 0)
        index = std::min(last, int(std::floor(getElapsed() / delay + Scheduler::kTolerance)));
    if (index == shownIndex_) return;
    shownIndex_ = index;
    sprite->initWithSpriteFrame(frames[size_t(index)]);
}

}  // namespace eng
