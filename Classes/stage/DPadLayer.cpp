/*
 * Turns screen touches into direction and jump calls on a delegate, and shows which button is held
 * by swapping images. The touch handlers split the screen at its middle: the left half goes to the
 * arrow hit test, the right half to the function button. The function button's kind and shown flag
 * live apart from its sprite, so the sprite can be thrown away and rebuilt from them. A button
 * pointer may be null, and the handlers test for that before they use it.
 */
#include "stage/DPadLayer.h"

#include "app/LocalizeManager.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

namespace {

const char* const kLeftImage = "Thumb_dpad_left.png";
const char* const kLeftPressedImage = "Thumb_dpad_left_pressed.png";
const char* const kRightImage = "Thumb_dpad_right.png";
const char* const kRightPressedImage = "Thumb_dpad_right_pressed.png";
constexpr int kButtonZOrder = 100;
// Buttons sit 10 points from the screen's edges; the function button is 144 x 80.
constexpr float kBottomRowY = 48;
// Distance from the right edge to the button's centre: the 10-point gap plus half of its 144
// points. On a screen 480 wide the centre lies at 480 - 82 = 398.
constexpr float kFunctionInsetX = 10 + 72;
constexpr float kFunctionInsetTop = 10 + 40;

struct FuncImages {
    const char* normal;
    const char* pressed;
    bool localized;
};

// Jump leaves the switch and shares the return below it, so a value outside the enum also gets the
// jump images.
FuncImages funcImages(eFunc kind) {
    switch (kind) {
        case kFuncFire:
            return {"Thumb_dpad_fire.png", "Thumb_dpad_fire_pressed.png", true};
        case kFuncSwitch:
            return {"Thumb_dpad_switch.png", "Thumb_dpad_switch_pressed.png", false};
        case kFuncJump:
            break;
    }
    return {"Thumb_dpad_jump.png", "Thumb_dpad_jump_pressed.png", false};
}

// Localized images go through the resource name lookup, the others are used by their plain name.
std::string funcImage(eFunc kind, bool pressed) {
    const FuncImages images = funcImages(kind);
    const char* name = pressed ? images.pressed : images.normal;
    return images.localized ? LocalizeManager::makeResourceFileName(name) : std::string(name);
}

float screenWidth() {
    return eng::Director::getInstance().getWinSize().width;
}

}  // namespace

bool DPadLayer::init() {
    if (!Layer::init()) return false;
    btnLeft_ = eng::Sprite::create(kLeftImage);
    if (!btnLeft_) return false;
    btnLeft_->setPosition(50, kBottomRowY);
    addChild(btnLeft_, kButtonZOrder);
    btnRight_ = eng::Sprite::create(kRightImage);
    if (!btnRight_) return false;
    btnRight_->setPosition(140, kBottomRowY);
    addChild(btnRight_, kButtonZOrder);
    setFunc1Button(funcKind_);
    setTouchEnabled(true);
    return true;
}

// The kind is stored before the sprite is made, so a missing image still leaves the right kind for
// later rebuilding. A button that had been moved to the top is back in the bottom row afterwards.
void DPadLayer::setFunc1Button(eFunc kind) {
    funcKind_ = kind;
    removeButton(btnJump_);
    btnJump_ = eng::Sprite::create(funcImage(kind, false));
    if (!btnJump_) return;
    btnJump_->setPosition(screenWidth() - kFunctionInsetX, kBottomRowY);
    addChild(btnJump_, kButtonZOrder);
}

void DPadLayer::showFunc1Button(bool show) {
    funcShown_ = show;
    if (show) {
        setFunc1Button(funcKind_);
    } else {
        removeButton(btnJump_);
    }
}

void DPadLayer::moveJumpBtnLocation(bool up) {
    if (!btnJump_) return;
    const float y = up ? eng::Director::getInstance().getWinSize().height - kFunctionInsetTop : kBottomRowY;
    btnJump_->setPosition(screenWidth() - kFunctionInsetX, y);
}

void DPadLayer::removeDirectionButtons() {
    removeButton(btnLeft_);
    removeButton(btnRight_);
}

// The other arrow's image is reset together with the pressed one, so sliding from left to right
// without lifting the finger never shows both as held.
void DPadLayer::updateDirectionForTouchLocation(const eng::Vec2& p) {
    if (btnLeft_ && btnLeft_->getBoundingBox().containsPoint(p)) {
        showArrows(kLeftPressedImage, kRightImage);
        if (delegate_) delegate_->directTouchBeginOrMove(kDirectionLeft);
    } else if (btnRight_ && btnRight_->getBoundingBox().containsPoint(p)) {
        showArrows(kLeftImage, kRightPressedImage);
        if (delegate_) delegate_->directTouchBeginOrMove(kDirectionRight);
    }
}

// A press needs a hit on the function button itself, while its release in touchEnded counts
// anywhere on the right half.
void DPadLayer::touchesBegan(const eng::TouchSet& touches) {
    for (eng::Touch* touch : touches) {
        const eng::Vec2 location = touch->getLocation();
        if (isOnLeftHalf(location)) {
            updateDirectionForTouchLocation(location);
        } else if (btnJump_ && funcShown_ && btnJump_->getBoundingBox().containsPoint(location)) {
            if (delegate_) delegate_->jumpTouchBeginOrMove();
            btnJump_->initWithFile(funcImage(funcKind_, true));
        }
    }
}

void DPadLayer::touchesMoved(const eng::TouchSet& touches) {
    // Sliding onto the function button does not press it.
    for (eng::Touch* touch : touches) {
        if (isOnLeftHalf(touch->getLocation())) updateDirectionForTouchLocation(touch->getLocation());
    }
}

void DPadLayer::touchesEnded(const eng::TouchSet& touches) {
    for (eng::Touch* touch : touches) touchEnded(touch->getLocation());
}

void DPadLayer::touchesCancelled(const eng::TouchSet& touches) {
    touchesEnded(touches);
}

bool DPadLayer::isOnLeftHalf(const eng::Vec2& location) {
    return location.x < screenWidth() / 2;
}

void DPadLayer::touchEnded(const eng::Vec2& location) {
    if (isOnLeftHalf(location)) {
        // One remaining arrow is enough to keep the end calls coming.
        if (!btnLeft_ && !btnRight_) return;
        if (delegate_) delegate_->directTouchEnd();
        showArrows(kLeftImage, kRightImage);
    } else if (funcShown_ && btnJump_) {
        if (delegate_) delegate_->jumpTouchEnd();
        btnJump_->initWithFile(funcImage(funcKind_, false));
    }
}

void DPadLayer::showArrows(const char* left, const char* right) {
    if (btnLeft_) btnLeft_->initWithFile(left);
    if (btnRight_) btnRight_->initWithFile(right);
}

// Takes the pointer by reference so that the member itself becomes null, which is what the null
// tests elsewhere rely on.
void DPadLayer::removeButton(eng::Sprite*& button) {
    if (!button) return;
    removeChild(button, true);
    button = nullptr;
}
