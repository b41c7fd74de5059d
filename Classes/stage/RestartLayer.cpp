/*
 * Shows the lose overlay, made once by the scene and shown again at each later death. init() lays
 * the pictures, the replay button and the IQ label on the TV; what depends on the scene waits for
 * show(), because the scene is attached only after creation. The caller sets the IQ first, then
 * show() refreshes the label, offers the hint and starts the head animation.
 */
#include "stage/RestartLayer.h"

#include <string>

#include "app/LocalizeManager.h"
#include "engine/Action.h"
#include "engine/FocusGroup.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Texture.h"
#include "stage/PlatformStageScene.h"

namespace {

// Shared by the head and the hint label, so the text appears just where the head was.
const eng::Vec2 kHeadPosition(150, 150);
const eng::Vec2 kHintButtonPosition(470, 80);
constexpr int kTextZOrder = 2;
constexpr int kIQZOrder = 10;

std::string iqText(int iq) {
    return "IQ: " + std::to_string(iq);
}

}  // namespace

RestartLayer::~RestartLayer() {
    // Gives up the reference this layer holds on the action.
    setFlickerAction(nullptr);
}

bool RestartLayer::init() {
    if (!NavigatorLayer::init()) return false;
    eng::Sprite* tv = getTV();
    head_ = eng::Sprite::create("Navigator_lose_image_1.png");
    head_->setPosition(kHeadPosition);
    tv->addChild(head_, kTextZOrder);
    eng::Sprite* caption =
        eng::Sprite::create(LocalizeManager::makeResourceFileName("Navigator_lose_text.png"));
    caption->setPosition(350, 238);
    tv->addChild(caption, kTextZOrder);
    addTVButton("Btn_replay.png", "Btn_replay_pressed.png", menu_selector(NavigatorLayer::restartCallback),
                "retry");
    // Only a first text, from the default score; each show() writes the current one.
    iqLabel_ = eng::LabelTTF::create(iqText(iq_), "Arial", 30);
    iqLabel_->setColor(eng::colors::black);
    iqLabel_->setPosition(357, 160);
    if (iqLabel_->getTexture()) iqLabel_->getTexture()->setAliasTexParameters();
    tv->addChild(iqLabel_, kIQZOrder);
    // Held by the layer, since the same action is played again on every show().
    setFlickerAction(makeHeadAnimation(
        {"Navigator_lose_image_1.png", "Navigator_lose_image_2.png", "Navigator_lose_image_3.png"}));
    return true;
}

void RestartLayer::setFlickerAction(eng::Action* action) {
    eng::assignRetained(flickerAction_, action);
}

void RestartLayer::show() {
    iqLabel_->setString(iqText(iq_));
    // Before the base show(), so that the button is already on the TV when it appears.
    offerHint();
    NavigatorLayer::show();
    playHeadAnimation(head_, flickerAction_);
}

std::string RestartLayer::hintText() const {
    PlatformStageScene* scene = getScene();
    if (!scene) return std::string();
    // The stage's own words are English; the string table may hold them in the player's language.
    const std::string key =
        "hint_" + std::to_string(scene->getWorld()) + "_" + std::to_string(scene->getStage());
    // For world 1, stage 2 the key is "hint_1_2". An empty result counts as no translation and
    // falls back to the stage's own words.
    const std::string translated = LocalizeManager::sharedInstance()->getStringByKey(key.c_str());
    return translated.empty() ? scene->getPromptText() : translated;
}

void RestartLayer::showPrompt() {
    head_->setVisible(false);
    // The label is made on the first request and keeps that text; later calls only make it visible
    // again.
    if (!promptLabel_) {
        const std::string hint = hintText();
        promptLabel_ = eng::LabelTTF::create(hint, "Arial", 25, eng::Size(154, 170));
        promptLabel_->setPosition(kHeadPosition);
        promptLabel_->setColor(eng::colors::black);
        getTV()->addChild(promptLabel_);
    }
    promptLabel_->setVisible(true);
}

void RestartLayer::hintCallback(eng::Ref*) {
    // A press while the overlay is not shown does nothing.
    if (isShown()) showPrompt();
}

void RestartLayer::offerHint() {
    // Run on every show(), but adds one button at most. The stage's own text decides: with
    // getPromptText() empty there is no button, even if the string table has a hint.
    if (hintButton_ || !getScene() || getScene()->getPromptText().empty()) return;
    eng::LabelTTF* mark = eng::LabelTTF::create("?", "Arial", 40);
    mark->setColor(eng::colors::black);
    hintButton_ = eng::MenuItemSprite::create(mark, nullptr, this, menu_selector(RestartLayer::hintCallback));
    if (!hintButton_) return;
    hintButton_->setPosition(kHintButtonPosition);
    eng::Menu* menu = eng::Menu::create({hintButton_});
    // With the menu at the origin, the button's position counts directly in TV coordinates.
    menu->setPosition(0, 0);
    getTV()->addChild(menu, 1);
    getFocus()->addItem(hintButton_, "hint");
}
