#pragma once

#include "engine/IntervalAction.h"

namespace eng {

class Animation;
class SpriteFrame;

// Shows the frames of an animation on a sprite: frame floor(elapsed / delay) at each step,
// the last one at the end. Lasts frames x delay. When stopped the sprite keeps the frame
// it shows; run again (also inside a repeat) it starts over from the first frame. Targets
// that are not sprites are left alone.
class Animate : public IntervalAction {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return animation_; }

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    explicit Animate(Animation* animation);

    Animation* animation_;  // retained
    int shownIndex_ = -1;
};

}  // namespace eng
