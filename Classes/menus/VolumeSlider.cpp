/*
 * Shows a volume as a knob on a track and turns touches into new values. A touch is mapped to a
 * percentage by percentAt, and setPercent rounds it, redraws through showValue and reports a
 * change; step takes the same path. The slider listens for touches only between onEnter and
 * onExit.
 */
#include "menus/VolumeSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/PlayerSettings.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {
const char* const kTrackImage = "Slider_track.png";
// The knob's travel starts and ends this far inside the track's ends.
constexpr float kTrackInset = 10;
// A touch this far above or below the track still takes it.
constexpr float kTouchSlack = 12;
// Room under the track for the value.
constexpr float kLabelRoom = 18;
}  // namespace

VolumeSlider* VolumeSlider::create(int percent, std::function<void(int percent)> changed) {
    auto* slider = new VolumeSlider();
    return eng::autoreleasedIfInitialized(slider, slider->initWithValue(percent, std::move(changed)));
}

// Keeps the dispatcher from holding a pointer to a deleted slider.
VolumeSlider::~VolumeSlider() {
    eng::TouchDispatcher::getInstance().removeClaimingListener(this);
}

bool VolumeSlider::initWithValue(int percent, std::function<void(int percent)> changed) {
    if (!Node::init()) return false;
    // Only the track is checked, because the box, the anchor and the knob's travel all derive from
    // its size.
    if (!eng::FileUtils::getInstance().isFileExist(kTrackImage)) {
        ENG_LOG_ERROR("settings: the slider picture %s is missing", kTrackImage);
        return false;
    }
    eng::Sprite* track = eng::Sprite::create(kTrackImage);
    // The value is written under the track, inside the slider's box (so the focus frame holds
    // both); the slider's position is the track's centre.
    const eng::Size trackSize = track->getContentSize();
    setContentSize(eng::Size(trackSize.width, trackSize.height + kLabelRoom));
    // For a track 22 high the box is 40 high and the anchor's y is (18 + 11) / 40 = 0.725, the
    // middle of the track.
    setAnchorPoint(eng::Vec2(0.5f, (kLabelRoom + trackSize.height / 2) / getContentSize().height));
    track->setPosition(trackSize.width / 2, kLabelRoom + trackSize.height / 2);
    trackY_ = kLabelRoom + trackSize.height / 2;
    addChild(track);
    knob_ = eng::Sprite::create("Slider_knob.png");
    addChild(knob_, 1);
    label_ = eng::LabelTTF::create("", "Arial", 15);
    label_->setColor(eng::Color3B(43, 36, 64));
    addChild(label_, 1);
    // The starting value is clamped but not rounded to a step, and changed is not called for it.
    percent_ = std::clamp(percent, 0, PlayerSettings::kFullVolume);
    changed_ = std::move(changed);
    // Needs the knob, the label, trackY_ and the content size, so it comes after all of them.
    showValue();
    return true;
}

void VolumeSlider::setPercent(int percent) {
    const int step = PlayerSettings::kVolumeStep;
    // Rounds to the nearest step, then clamps: with steps of 10, 44 gives 49 / 10 * 10 = 40 and 45
    // gives 50. Stepping up from 100 gives 110, clamped to 100, so the next line returns without a
    // callback.
    const int value = std::clamp((percent + step / 2) / step * step, 0, PlayerSettings::kFullVolume);
    if (value == percent_) return;
    percent_ = value;
    showValue();
    // Called last, so the callback already sees the new value in getPercent.
    if (changed_) changed_(percent_);
}

void VolumeSlider::step(int steps) {
    setPercent(percent_ + steps * PlayerSettings::kVolumeStep);
}

void VolumeSlider::showValue() {
    const eng::Size size = getContentSize();
    const float travel = size.width - 2 * kTrackInset;
    knob_->setPosition(kTrackInset + travel * float(percent_) / PlayerSettings::kFullVolume, trackY_);
    label_->setString(std::to_string(percent_) + " %");
    label_->setPosition(size.width / 2, kLabelRoom / 2);
}

// The inverse of showValue's knob position. On a track 220 wide the travel is 200, so x = 60 gives
// 50 / 200 = 25 %, which setPercent rounds to 30. Points beyond the travel give 0 or 100.
int VolumeSlider::percentAt(const eng::Vec2& location) const {
    const eng::Vec2 local = convertToNodeSpace(location);
    const float travel = getContentSize().width - 2 * kTrackInset;
    const float share = std::clamp((local.x - kTrackInset) / travel, 0.0f, 1.0f);
    return int(std::lround(share * PlayerSettings::kFullVolume));
}

bool VolumeSlider::touchBegan(eng::Touch* touch) {
    if (!isTicking() || !isVisibleInTree()) return false;
    const eng::Vec2 local = convertToNodeSpace(touch->getLocation());
    const eng::Size size = getContentSize();
    // The lower bound is 18 - 12 = 6, so the bottom strip of the value's room does not take the
    // touch.
    if (local.x < 0 || local.x > size.width || local.y < kLabelRoom - kTouchSlack ||
        local.y > size.height + kTouchSlack)
        return false;
    dragging_ = true;
    knob_->initWithFile("Slider_knob_pressed.png");
    setPercent(percentAt(touch->getLocation()));
    return true;
}

void VolumeSlider::touchMoved(eng::Touch* touch) {
    // There is no bounds check here: a drag goes on outside the box, and percentAt limits the
    // result.
    if (dragging_) setPercent(percentAt(touch->getLocation()));
}

void VolumeSlider::touchEnded(eng::Touch*) {
    if (!dragging_) return;
    dragging_ = false;
    knob_->initWithFile("Slider_knob.png");
}

void VolumeSlider::onEnter() {
    Node::onEnter();
    eng::TouchDispatcher::getInstance().addClaimingListener(this, 0);
}

void VolumeSlider::onExit() {
    eng::TouchDispatcher::getInstance().removeClaimingListener(this);
    // Ends a drag cut short by leaving, so that it does not carry on if the slider is entered
    // again.
    dragging_ = false;
    Node::onExit();
}
