#include "menus/SettingLayer.h"

#include <optional>

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/MenuItemToggle.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "menus/MenuButton.h"
#include "menus/MenuFrame.h"
#include "menus/StartupScene.h"

namespace {

const char* const kSoundsKey = "Switch_Sounds";
const char* const kMusicKey = "Switch_Music";
const char* const kHomeMusic = "Audio_bgm_home.mp3";
constexpr int kOnIndex = 0;
constexpr int kOffIndex = 1;
constexpr int kFrameZOrder = 1;

// What a tapped switch now says; nothing for an index that is neither on nor off.
std::optional<bool> switchedTo(eng::Ref* sender) {
    const auto* toggle = dynamic_cast<eng::MenuItemToggle*>(sender);
    if (!toggle) return std::nullopt;
    const size_t index = toggle->getSelectedIndex();
    if (index != kOnIndex && index != kOffIndex) return std::nullopt;
    return SettingLayer::fromIndexToBool(int(index));
}

std::string shownImage(const eng::MenuItemToggle* toggle) {
    const auto* item = static_cast<const eng::MenuItemSprite*>(toggle->getSelectedItem());
    return static_cast<const eng::Sprite*>(item->getNormalImage())->getImageName();
}

// A switch state shows the same picture pressed or not: the toggle itself is the feedback.
eng::MenuItemImage* localizedImageItem(const char* image) {
    const std::string name = LocalizeManager::makeResourceFileName(image);
    return eng::MenuItemImage::create(name, name, nullptr, nullptr);
}

}  // namespace

bool SettingLayer::init() {
    if (!eng::Layer::init()) return false;
    eng::Sprite* frame = MenuFrame::addTo(this, "Option_lbl_title.png");

    eng::Sprite* gear = eng::Sprite::create("Option_gear.png");
    gear->setPosition(200, 185);
    frame->addChild(gear, kFrameZOrder);
    eng::Sprite* soundLabel =
        eng::Sprite::create(LocalizeManager::makeResourceFileName("Option_lbl_sound.png"));
    soundLabel->setPosition(390, 247);
    frame->addChild(soundLabel, kFrameZOrder);
    eng::Sprite* musicLabel =
        eng::Sprite::create(LocalizeManager::makeResourceFileName("Option_lbl_music.png"));
    musicLabel->setPosition(390, 173);
    frame->addChild(musicLabel, kFrameZOrder);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    frame->addChild(menu, kFrameZOrder);

    soundSwitch_ = createSwitch(menu_selector(SettingLayer::onSoundCallback));
    musicSwitch_ = createSwitch(menu_selector(SettingLayer::onMusicCallback));
    if (!soundSwitch_ || !musicSwitch_) return false;
    soundSwitch_->setPosition(550, 247);
    menu->addChild(soundSwitch_);
    musicSwitch_->setPosition(550, 173);
    menu->addChild(musicSwitch_);

    eng::MenuItemImage* back =
        MenuButton::createLocalized("Option_btn_back.png", "Option_btn_back_pressed.png", this,
                                    menu_selector(SettingLayer::gobackCallback));
    if (!back) return false;
    back->setPosition(460, 108);
    menu->addChild(back);

    const eng::UserDefault& store = eng::UserDefault::getInstance();
    soundSwitch_->setSelectedIndex(fromBoolToIndex(store.getBoolForKey(kSoundsKey, true)));
    musicSwitch_->setSelectedIndex(fromBoolToIndex(store.getBoolForKey(kMusicKey, true)));
    setKeypadEnabled(true);
    dump_.set([this](eng::TraceFields& fields) {
        if (isRunning()) dumpState(fields);
    });
    return true;
}

eng::MenuItemToggle* SettingLayer::createSwitch(eng::SEL_MENUHANDLER selector) {
    return eng::MenuItemToggle::create(
        this, selector, {localizedImageItem("Switch_on.png"), localizedImageItem("Switch_off.png")});
}

int SettingLayer::fromBoolToIndex(bool on) {
    return on ? kOnIndex : kOffIndex;
}

bool SettingLayer::fromIndexToBool(int index) {
    return index == kOnIndex;
}

void SettingLayer::onSoundCallback(eng::Ref* sender) {
    const std::optional<bool> on = switchedTo(sender);
    if (!on) return;
    eng::UserDefault& store = eng::UserDefault::getInstance();
    store.setBoolForKey(kSoundsKey, *on);
    store.flush();
}

void SettingLayer::onMusicCallback(eng::Ref* sender) {
    const std::optional<bool> on = switchedTo(sender);
    if (!on) return;
    eng::UserDefault& store = eng::UserDefault::getInstance();
    store.setBoolForKey(kMusicKey, *on);
    // The manager reads the switch, so it must be stored before the music is asked for.
    AudioManager* audio = AudioManager::getSharedInstance();
    if (*on) {
        audio->playBackgroundMusic(kHomeMusic);
    } else {
        audio->stopBackgroundMusic();
    }
    store.flush();
}

void SettingLayer::gobackCallback(eng::Ref*) {
    eng::Director::getInstance().replaceScene(StartupScene::create());
}

void SettingLayer::keyBackClicked() {
    gobackCallback(nullptr);
}

void SettingLayer::dumpState(eng::TraceFields& fields) const {
    fields.emplace_back("soundSwitch", shownImage(soundSwitch_));
    fields.emplace_back("musicSwitch", shownImage(musicSwitch_));
}
