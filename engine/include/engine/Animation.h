#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class SpriteFrame;

// Frames shown one after another, each for the same delay. Frames may come from an atlas or
// from whole image files, and each may lie on a different texture.
class Animation : public Ref {
public:
    static Animation* create(float delayPerUnit = 0);
    // The frames in order (retained); null entries are dropped.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    // Appends the whole picture of an image file; a missing file is logged and skipped.
    void addSpriteFrameWithFileName(const std::string& file);

    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    // Frames x delay.
    float getDuration() const { return delayPerUnit_ * float(frames_.size()); }
    const std::vector<SpriteFrame*>& getFrames() const { return frames_; }

private:
    Animation() = default;
    std::vector<SpriteFrame*> frames_;
    float delayPerUnit_ = 0;
};

}  // namespace eng
