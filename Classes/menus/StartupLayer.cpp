/*
 * Builds the title screen and answers its taps and the back key. init lays a white background, a
 * frame and one menu, then puts the focus over that menu's items. Their callbacks change to
 * another scene or, for the poster, play a sound and perhaps hand over the key. Static flags of
 * Stage3_3Layer tie the screen to that stage: one picks the poster and the meaning of a tap, the
 * other is set by the tap. The back key opens a quit question, made on first use and then kept.
 */
#include "menus/StartupLayer.h"

#include <iterator>
#include <string>
#include <vector>

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "app/PlatformHandler.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/FocusGroup.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "menus/AboutScene.h"
#include "menus/MenuButton.h"
#include "menus/MenuFrame.h"
#include "menus/MenuPanel.h"
#include "menus/SettingScene.h"
#include "menus/StageSelectScene.h"
#include "stages/Stage3_3Layer.h"

namespace {

// The pictures for one look of the poster item. The frames loop on the unpressed picture, each for
// frameDelay: a round of the portrait lasts 3 x 1.0 = 3.0, one of the key 2 x 0.3 = 0.6.
struct Poster {
    const char* normal;
    const char* pressed;
    std::vector<const char*> frames;
    float frameDelay;
};

const Poster kPortrait = {"Startup_herface1.png",
                          "Startup_herface3.png",
                          {"Startup_herface1.png", "Startup_herface2.png", "Startup_herface3.png"},
                          1.0f};
const Poster kRightKey = {"Stage3_3_key_right_large1.png",
                          "Stage3_3_key_right_large_pressed.png",
                          {"Stage3_3_key_right_large1.png", "Stage3_3_key_right_large2.png"},
                          0.3f};

// Title layers built in this process; the dump tells one visit from the next by it.
long long builtLayers = 0;

// These orders count among siblings only: the focus is a child of the layer, the question normally
// a child of the layer's parent.
constexpr int kFocusZOrder = 100;
constexpr int kQuestionZOrder = 10;

}  // namespace

bool StartupLayer::init() {
    if (!eng::Layer::init()) return false;
    eng::LayerColor* white = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255));
    white->setPosition(0, 0);
    white->setContentSize(eng::Director::getInstance().getWinSize());
    addChild(white, 0);
    eng::Sprite* frame = MenuFrame::addTo(this, "Startup_lbl_title.png");
    eng::Sprite* saveHer =
        eng::Sprite::create(LocalizeManager::makeResourceFileName("Startup_lbl_saveher.png"));
    saveHer->setPosition(200, 250);
    frame->addChild(saveHer, 1);

    // With the menu at the frame's origin, the item positions below are plain frame coordinates.
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    frame->addChild(menu, 1);
    // The order of these calls is the order of the menu's children, which addFocus relies on for
    // its names. If one of the three items cannot be made, the whole title fails.
    if (!addPoster(menu) ||
        !addButton(menu, "Startup_lbl_start.png", "Startup_lbl_start_pressed.png",
                   menu_selector(StartupLayer::startCallback), eng::Vec2(500, 225)) ||
        !addButton(menu, "Startup_lbl_option.png", "Startup_lbl_option_pressed.png",
                   menu_selector(StartupLayer::optionCallback), eng::Vec2(500, 108))) {
        return false;
    }
    // The about button is an extra: small, in the free corner right of start, so it covers
    // neither the poster nor the other buttons. The title works without it.
    eng::MenuItemSprite* about = addButton(menu, "Startup_lbl_about.png", "Startup_lbl_about_pressed.png",
                                           menu_selector(StartupLayer::aboutCallback), eng::Vec2(690, 250));
    if (about) about->setScale(0.6f);
    addFocus(menu);
    setKeypadEnabled(true);

    PlatformHandler::getInstance()->paceInterstitialAd(GameConfig::AdEvent::Main);
    // Counted only here, past the early returns, so a build that failed above takes no number.
    visit_ = ++builtLayers;
    dump_.set([this](eng::TraceFields& fields) { dumpState(fields); });
    return true;
}

void StartupLayer::addFocus(eng::Node* menu) {
    eng::FocusGroup* focus = eng::FocusGroup::create();
    // The menu's items in its order: poster, start, option, about.
    const char* const names[] = {"poster", "start", "option", "about"};
    size_t index = 0;
    // Names are paired with items by position, so a new button needs its name at the same place in
    // the list. A missing about button does no harm: it comes last, and the first three names
    // still fit. Items beyond the list get no focus.
    for (eng::Node* item : menu->getChildren()) {
        if (index < std::size(names)) focus->addItem(item, names[index++]);
    }
    focus->setFocusByName("start");
    addChild(focus, kFocusZOrder);
}

// Makes the panel on the first call and reopens the same one later. If it cannot be made, the
// title simply carries on unpaused, and the next press of the back key tries again.
void StartupLayer::openQuitQuestion() {
    if (!quitQuestion_) {
        quitQuestion_ = MenuPanel::create("Quit_board.png", "Quit_lbl_question.png", "quit");
        if (!quitQuestion_) return;
        quitQuestion_->addButton("Quit_btn_yes.png", "Quit_btn_yes_pressed.png", "yes", eng::Vec2(320, 215),
                                 [] { PlatformHandler::getInstance()->exitGame(); });
        quitQuestion_->addButton("Quit_btn_no.png", "Quit_btn_no_pressed.png", "no", eng::Vec2(480, 215),
                                 [this] { closeQuitQuestion(); });
        quitQuestion_->setBackAction([this] { closeQuitQuestion(); });
        // Beside the title in its scene, so pausing the title leaves the question alive.
        eng::Node* host = getParent() ? getParent() : this;
        host->addChild(quitQuestion_, kQuestionZOrder);
    }
    // When the layer had no parent, the question is its own child and would be paused along with
    // it, so the title keeps running then.
    if (quitQuestion_->getParent() != this) setPaused(true);
    quitQuestion_->open("no");
}

// Runs for the no button and for the back key inside the question. Both exist only once the panel
// does, so quitQuestion_ is not null here.
void StartupLayer::closeQuitQuestion() {
    quitQuestion_->close();
    setPaused(false);
}

bool StartupLayer::addPoster(eng::Node* menu) {
    // Chosen once per build; a tap reads the flag again.
    keyPoster_ = Stage3_3Layer::m_bNeedKeyInHomePage;
    const Poster& poster = keyPoster_ ? kRightKey : kPortrait;
    eng::MenuItemImage* item = MenuButton::create(poster.normal, poster.pressed, this,
                                                  menu_selector(StartupLayer::posterItemCallback));
    // Stored before the null check, but a null goes no further: init fails on the false returned
    // next, before the dump that reads the item is set up.
    setPosterItem(item);
    if (!item) return false;
    item->setPosition(200, 175);
    menu->addChild(item);

    eng::Animation* animation = eng::Animation::create(poster.frameDelay);
    for (const char* frame : poster.frames) animation->addSpriteFrameWithFileName(frame);
    // The loop runs on the normal image alone, so the pressed picture stays still.
    item->getNormalImage()->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
    return true;
}

// The new item goes at the end of the menu's children. On null nothing has been added, so the
// caller may go on without the button.
eng::MenuItemSprite* StartupLayer::addButton(eng::Node* menu, const char* image, const char* pressedImage,
                                             eng::SEL_MENUHANDLER callback, const eng::Vec2& position) {
    eng::MenuItemImage* item = MenuButton::createLocalized(image, pressedImage, this, callback);
    if (!item) return nullptr;
    item->setPosition(position);
    menu->addChild(item);
    return item;
}

void StartupLayer::keyBackClicked() {
    // While the question is up, it takes the back key itself.
    if (quitQuestion_ && quitQuestion_->isOpen()) return;
    openQuitQuestion();
}

// Decides by the stage's flag rather than by keyPoster_. With the flag unset a tap only plays the
// cry and can be repeated; with it set, the key is marked as activated and the item is hidden for
// the rest of this layer's life.
void StartupLayer::posterItemCallback(eng::Ref*) {
    AudioManager* audio = AudioManager::getSharedInstance();
    if (!Stage3_3Layer::m_bNeedKeyInHomePage) {
        audio->playEffect("Audio_cnm_hurt.mp3");
        return;
    }
    audio->playEffect("Audio_gold.mp3");
    Stage3_3Layer::m_bActivatedRightKey = true;
    getPosterItem()->setVisible(false);
}

// Like the two callbacks below, this replaces the running scene instead of stacking on it, so the
// title is not kept underneath to return to.
void StartupLayer::startCallback(eng::Ref*) {
    eng::Director::getInstance().replaceScene(StageSelectScene::create());
}

void StartupLayer::optionCallback(eng::Ref*) {
    eng::Director::getInstance().replaceScene(SettingScene::create());
}

void StartupLayer::aboutCallback(eng::Ref*) {
    eng::Director::getInstance().replaceScene(AboutScene::create());
}

// Adds nothing while the layer is not running. posterImage names the animation frame showing at
// that moment, so it can differ between two dumps of the same visit.
void StartupLayer::dumpState(eng::TraceFields& fields) const {
    if (!isRunning()) return;
    const auto* face = static_cast<const eng::Sprite*>(getPosterItem()->getNormalImage());
    fields.emplace_back("visit", visit_);
    fields.emplace_back("poster", std::string(keyPoster_ ? "key" : "portrait"));
    fields.emplace_back("posterImage", face->getImageName());
    fields.emplace_back("posterShown", getPosterItem()->isVisible());
    fields.emplace_back("rightKey", Stage3_3Layer::m_bActivatedRightKey);
}
