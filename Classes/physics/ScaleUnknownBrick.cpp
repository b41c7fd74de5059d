/*
 * Replaces the coin sound with a note and leaves the knock count alone, which keeps the brick
 * usable.
 */
#include "physics/ScaleUnknownBrick.h"

#include <string>

#include "app/AudioManager.h"
#include "physics/UnknownBrickDelegate.h"

namespace {
constexpr int kLowestNote = 1;
constexpr int kHighestNote = 7;
}  // namespace

void ScaleUnknownBrick::setScale(int note) {
    if (note >= kLowestNote && note <= kHighestNote) note_ = note;
}

void ScaleUnknownBrick::shakeIfNeeded() {
    // A brick with no note set stays silent but still shakes and pops its coin.
    if (note_ >= kLowestNote && note_ <= kHighestNote) {
        std::string sound = "Audio_scale_" + std::to_string(note_) + ".mp3";
        AudioManager::getSharedInstance()->playEffect(sound.c_str());
    }
    shakeAndPopCoin();
}

void ScaleUnknownBrick::onKnockEnd() {
    if (getDelegate()) getDelegate()->onActivate(this);
}
