/*
 * Keeps a tinted overlay with a picture board parked one screen height above the middle, and
 * slides it in and out on request. Showing it starts the slide, turns on the tint and hands the
 * input focus to the main button. A press of replay or next first sends the overlay away, then
 * calls the scene. The shown flag links these steps, so a press counts only between a show and the
 * restore that follows it.
 */
#include "stage/NavigatorLayer.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/FocusGroup.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "stage/PlatformStageScene.h"

namespace {
constexpr uint8_t kTintOpacity = 190;
constexpr float kHeadFrameSeconds = 0.2f;
const eng::Vec2 kTVButtonPosition(355, 80);
}  // namespace

bool NavigatorLayer::init() {
    if (!Layer::init()) return false;
    const eng::Size screen = eng::Director::getInstance().getWinSize();
    colorLayer_ = eng::LayerColor::create(eng::Color4B(0, 0, 0, kTintOpacity), screen.width, screen.height);
    colorLayer_->setPosition(0, 0);
    addChild(colorLayer_);
    tv_ = eng::Sprite::create("Navigator_tv.png");
    // On a screen 320 points high the TV waits at y 480, and show() brings it down to 160.
    tv_->setPosition(screen.width / 2, screen.height / 2 + screen.height);
    addChild(tv_, 1);
    focus_ = eng::FocusGroup::create();
    focus_->setActive(false);
    addChild(focus_, eng::FocusGroup::kZOrder);
    return true;
}

void NavigatorLayer::show() {
    shown_ = true;
    const eng::Size screen = eng::Director::getInstance().getWinSize();
    tv_->runAction(eng::MoveTo::create(kSlideSeconds, eng::Vec2(screen.width / 2, screen.height / 2)));
    colorLayer_->setVisible(true);
    focus_->setFocusByName(mainButton_);
    focus_->setActive(true);
}

void NavigatorLayer::restore() {
    shown_ = false;
    const float height = eng::Director::getInstance().getWinSize().height;
    // This move is relative, unlike the one in show(): a restore without a show before it would
    // lift the TV a further screen height.
    tv_->runAction(eng::MoveBy::create(kSlideSeconds, eng::Vec2(0, height)));
    colorLayer_->setVisible(false);
    focus_->setActive(false);
}

void NavigatorLayer::restartCallback(eng::Ref*) {
    if (takeButtonPress()) scene_->opReStart();
}

void NavigatorLayer::gotoNext(eng::Ref*) {
    if (takeButtonPress()) scene_->gotoNext();
}

bool NavigatorLayer::takeButtonPress() {
    if (!shown_ || !scene_) return false;
    // Clears the shown flag before the scene is called, so a second press while the TV still
    // slides up is refused.
    restore();
    return true;
}

eng::MenuItemSprite* NavigatorLayer::addTVButton(const char* normal, const char* pressed,
                                                 eng::SEL_MENUHANDLER selector, const std::string& name) {
    eng::MenuItemSprite* button =
        eng::MenuItemSprite::create(eng::Sprite::create(normal), eng::Sprite::create(pressed),
                                    eng::Sprite::create(normal), this, selector);
    if (!button) return nullptr;
    // The spot is in the TV's own coordinates, because the menu sits at the TV's origin; the
    // button therefore travels with the TV.
    button->setPosition(kTVButtonPosition);
    eng::Menu* menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    tv_->addChild(menu, 1);
    focus_->addItem(button, name);
    // Only the first name is kept, so the order in which a subclass adds its buttons decides which
    // one show() focuses.
    if (mainButton_.empty()) mainButton_ = name;
    return button;
}

eng::Action* NavigatorLayer::makeHeadAnimation(std::initializer_list<const char*> frames) {
    eng::Animation* animation = eng::Animation::create(kHeadFrameSeconds);
    for (const char* frame : frames) animation->addSpriteFrameWithFileName(frame);
    return eng::RepeatForever::create(eng::Animate::create(animation));
}

void NavigatorLayer::playHeadAnimation(eng::Sprite* head, eng::Action* animation) {
    head->stopAllActions();
    // A null animation just leaves the head still.
    if (animation) head->runAction(animation);
}
