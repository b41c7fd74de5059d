/*
 * Builds the settings rows on the shared frame, fills them from the stored settings and the
 * window, and writes each change back from the callback of its control. Sound and music switches
 * go to the key-value store here, while volumes and language go through PlayerSettings. Two
 * optional handlers change what back and the music switch do, which lets the same layer serve
 * outside the title. The controls screen opens beside this layer, which stays paused until that
 * screen closes.
 */
#include "menus/SettingLayer.h"

#include <optional>
#include <string>
#include <utility>

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/Director.h"
#include "engine/FocusGroup.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/MenuItemToggle.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/WindowSettings.h"
#include "menus/ControlsLayer.h"
#include "menus/MenuButton.h"
#include "menus/MenuFrame.h"
#include "menus/StartupScene.h"
#include "menus/VolumeSlider.h"

namespace {

const char* const kSoundsKey = "Switch_Sounds";
const char* const kMusicKey = "Switch_Music";
const char* const kHomeMusic = "Audio_bgm_home.mp3";
// These indices must match the order of the pictures in createSwitch: on first, off second.
constexpr int kOnIndex = 0;
constexpr int kOffIndex = 1;
constexpr int kFrameZOrder = 1;
constexpr int kFocusZOrder = 100;
// The rows on the right of the frame: a label, then a switch (and a slider) or a chooser.
constexpr float kRowScale = 0.8f;
constexpr float kSoundRowY = 262;
constexpr float kMusicRowY = 210;
constexpr float kFullscreenRowY = 158;
constexpr float kLanguageRowY = 106;
constexpr float kLabelX = 380;
constexpr float kSwitchX = 510;
constexpr float kSliderX = 660;
constexpr float kLanguageX = 510;
const eng::Vec2 kControlsPosition(420, 50);
const eng::Vec2 kBackPosition(610, 50);

// What a tapped switch now says; nothing for an index that is neither on nor off.
std::optional<bool> switchedTo(eng::Ref* sender) {
    // The cast gives null for a null sender or one that is no toggle, and the callbacks then
    // return without storing anything.
    const auto* toggle = dynamic_cast<eng::MenuItemToggle*>(sender);
    if (!toggle) return std::nullopt;
    const size_t index = toggle->getSelectedIndex();
    if (index != kOnIndex && index != kOffIndex) return std::nullopt;
    return SettingLayer::fromIndexToBool(int(index));
}

// Reads the picture from the item the toggle has selected instead of turning an index into a name,
// so the dump tells what is really shown. The casts are unchecked: each state must be a sprite
// item whose normal image is a sprite, as the items from localizedImageItem are.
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
    addRowLabel(frame, "Option_lbl_sound.png", kSoundRowY);
    addRowLabel(frame, "Option_lbl_music.png", kMusicRowY);
    addRowLabel(frame, "Option_lbl_fullscreen.png", kFullscreenRowY);
    addRowLabel(frame, "Option_lbl_language.png", kLanguageRowY);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    frame->addChild(menu, kFrameZOrder);

    soundSwitch_ = createSwitch(menu_selector(SettingLayer::onSoundCallback));
    musicSwitch_ = createSwitch(menu_selector(SettingLayer::onMusicCallback));
    fullscreenSwitch_ = createSwitch(menu_selector(SettingLayer::onFullscreenCallback));
    // A missing switch fails the whole layer here, before the loop below uses the three pointers.
    if (!soundSwitch_ || !musicSwitch_ || !fullscreenSwitch_) return false;
    const std::pair<eng::MenuItemToggle*, float> switches[] = {
        {soundSwitch_, kSoundRowY}, {musicSwitch_, kMusicRowY}, {fullscreenSwitch_, kFullscreenRowY}};
    for (const auto& [toggle, y] : switches) {
        toggle->setScale(kRowScale);
        toggle->setPosition(kSwitchX, y);
        menu->addChild(toggle);
    }

    eng::MenuItemImage* back =
        MenuButton::createLocalized("Option_btn_back.png", "Option_btn_back_pressed.png", this,
                                    menu_selector(SettingLayer::gobackCallback));
    eng::MenuItemImage* controls =
        MenuButton::createLocalized("Option_btn_controls.png", "Option_btn_controls_pressed.png", this,
                                    menu_selector(SettingLayer::controlsCallback));
    languageButton_ = eng::MenuItemImage::create(languageImage(PlayerSettings::getLanguage()), "", this,
                                                 menu_selector(SettingLayer::languageCallback));
    // Each slider starts at the stored percentage and hands every new one straight to
    // PlayerSettings, so this layer keeps no volume of its own.
    effectsSlider_ = VolumeSlider::create(PlayerSettings::getEffectsVolume(),
                                          [](int percent) { PlayerSettings::setEffectsVolume(percent); });
    musicSlider_ = VolumeSlider::create(PlayerSettings::getMusicVolume(),
                                        [](int percent) { PlayerSettings::setMusicVolume(percent); });
    // Checked together before any of the five is placed; a failure makes init return false and so
    // no layer comes out of create.
    if (!back || !controls || !languageButton_ || !effectsSlider_ || !musicSlider_) return false;
    back->setScale(kRowScale);
    back->setPosition(kBackPosition);
    menu->addChild(back);
    controls->setPosition(kControlsPosition);
    menu->addChild(controls);
    languageButton_->setPosition(kLanguageX, kLanguageRowY);
    menu->addChild(languageButton_);
    effectsSlider_->setPosition(kSliderX, kSoundRowY);
    frame->addChild(effectsSlider_, kFrameZOrder);
    musicSlider_->setPosition(kSliderX, kMusicRowY);
    frame->addChild(musicSlider_, kFrameZOrder);

    // With nothing stored yet, both switches start as on.
    const eng::UserDefault& store = eng::UserDefault::getInstance();
    soundSwitch_->setSelectedIndex(fromBoolToIndex(store.getBoolForKey(kSoundsKey, true)));
    musicSwitch_->setSelectedIndex(fromBoolToIndex(store.getBoolForKey(kMusicKey, true)));
    // The window itself is asked for this one, not the key-value store, so the switch agrees with
    // the window even when F11 changed it before this screen opened.
    showFullscreen();

    // Must come after the controls are made, because the focus items and the slider lambdas keep
    // their pointers.
    addFocus(back, controls);
    setKeypadEnabled(true);
    // The provider captures this and reads the controls, so it belongs to a handle that is a
    // member of the layer. It adds fields only while the layer is running.
    dump_.set([this](eng::TraceFields& fields) {
        if (isRunning()) dumpState(fields);
    });
    return true;
}

void SettingLayer::addRowLabel(eng::Node* frame, const char* image, float y) {
    eng::Sprite* label = eng::Sprite::create(LocalizeManager::makeResourceFileName(image));
    label->setScale(kRowScale);
    label->setPosition(kLabelX, y);
    frame->addChild(label, kFrameZOrder);
}

void SettingLayer::addFocus(eng::Node* back, eng::Node* controls) {
    focus_ = eng::FocusGroup::create();
    // Makes a command handler for one slider: Left steps it by -1, Right by 1, and the result is
    // true for just these two. Other commands return false and leave the slider alone.
    const auto slide = [](VolumeSlider* slider) {
        return [slider](eng::NavCommand command) {
            if (command == eng::NavCommand::Left) slider->step(-1);
            if (command == eng::NavCommand::Right) slider->step(1);
            return command == eng::NavCommand::Left || command == eng::NavCommand::Right;
        };
    };
    focus_->addItem(soundSwitch_, "sound");
    focus_->addItem(effectsSlider_, "effects-volume", slide(effectsSlider_));
    focus_->addItem(musicSwitch_, "music");
    focus_->addItem(musicSlider_, "music-volume", slide(musicSlider_));
    focus_->setMovesLike(effectsSlider_, soundSwitch_);
    focus_->setMovesLike(musicSlider_, musicSwitch_);
    focus_->addItem(fullscreenSwitch_, "fullscreen");
    // Left and Right choose the previous or next language; for other commands the handler returns
    // false and the language stays.
    focus_->addItem(languageButton_, "language", [this](eng::NavCommand command) {
        if (command != eng::NavCommand::Left && command != eng::NavCommand::Right) return false;
        chooseLanguage(command == eng::NavCommand::Right ? 1 : -1);
        return true;
    });
    focus_->addItem(controls, "controls");
    focus_->addItem(back, "back");
    // The first focus is set by name, so the item must have been added under exactly this name
    // before.
    focus_->setFocusByName("sound");
    addChild(focus_, kFocusZOrder);
}

eng::MenuItemToggle* SettingLayer::createSwitch(eng::SEL_MENUHANDLER selector) {
    return eng::MenuItemToggle::create(
        this, selector, {localizedImageItem("Switch_on.png"), localizedImageItem("Switch_off.png")});
}

int SettingLayer::fromBoolToIndex(bool on) {
    return on ? kOnIndex : kOffIndex;
}

// Every index but 0 counts as off, even one like 2 that no switch has; switchedTo therefore
// rejects such an index before it asks here.
bool SettingLayer::fromIndexToBool(int index) {
    return index == kOnIndex;
}

// The toggle has already moved when this runs, so its index is the new state and is stored as it
// stands.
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
    // A handler takes the place of both home music branches, so the home track does not start
    // where another owner decides about the music. The switch is stored either way.
    if (musicHandler_) {
        musicHandler_(*on);
    } else if (*on) {
        audio->playBackgroundMusic(kHomeMusic);
    } else {
        audio->stopBackgroundMusic();
    }
    store.flush();
}

void SettingLayer::onFullscreenCallback(eng::Ref*) {
    // The same switch as F11; a window that could not switch keeps the switch where it was.
    eng::WindowSettings::getInstance().toggleFullscreen();
    // Reads the state back from the window instead of assuming that the toggle worked.
    showFullscreen();
}

void SettingLayer::showFullscreen() {
    fullscreenSwitch_->setSelectedIndex(fromBoolToIndex(eng::WindowSettings::getInstance().isFullscreen()));
}

// The table is indexed by the enum's value, so its order must follow LanguageChoice. Its size
// comes from kLanguageChoices: if that grows without a new picture here, the added entry is a null
// pointer.
std::string SettingLayer::languageImage(PlayerSettings::LanguageChoice choice) {
    // Only "system" is a word; the others are written in their own language for everyone.
    static const char* const images[PlayerSettings::kLanguageChoices] = {
        "Option_lang_system.png", "Option_lang_en.png", "Option_lang_zh.png", "Option_lang_ja.png"};
    return LocalizeManager::makeResourceFileName(images[static_cast<int>(choice)]);
}

void SettingLayer::languageCallback(eng::Ref*) {
    chooseLanguage(1);
}

// Steps through the languages in a ring. Adding count before the remainder keeps the sum from
// going negative: with four choices, a step of -1 from 0 gives (0 - 1 + 4) % 4 = 3, and a step of
// 1 from 3 gives 8 % 4 = 0. This holds for steps down to -count.
void SettingLayer::chooseLanguage(int step) {
    const int count = PlayerSettings::kLanguageChoices;
    const int next = (static_cast<int>(PlayerSettings::getLanguage()) + step + count) % count;
    const auto choice = static_cast<PlayerSettings::LanguageChoice>(next);
    PlayerSettings::setLanguage(choice);
    // Only this button's picture is replaced; the row labels and other buttons keep the pictures
    // they were built with.
    languageButton_->setNormalImage(eng::Sprite::create(languageImage(choice)));
}

void SettingLayer::controlsCallback(eng::Ref*) {
    ControlsLayer* controls = ControlsLayer::create();
    if (!controls) return;
    // The controls screen becomes a sibling where there is a parent, so that pausing this layer
    // does not pause it too. Without a parent it has to be a child, and then this layer is left
    // running.
    eng::Node* host = getParent() ? getParent() : this;
    // One z-order higher than this layer, to lie over it.
    host->addChild(controls, getZOrder() + 1);
    if (host != this) setPaused(true);
    controls->setCloseHandler([this, controls] {
        controls->removeFromParent();
        setPaused(false);
    });
}

void SettingLayer::gobackCallback(eng::Ref*) {
    if (closeHandler_) {
        // Calls a copy, because closing may destroy this layer and the stored handler with it;
        // nothing of the layer is used after the call.
        const std::function<void()> close = closeHandler_;
        close();
        return;
    }
    // With no close handler the layer is a screen of its own, so back makes a new title scene.
    eng::Director::getInstance().replaceScene(StartupScene::create());
}

void SettingLayer::keyBackClicked() {
    // Under the controls screen the back key is the controls screen's.
    if (isPausedInTree()) return;
    gobackCallback(nullptr);
}

void SettingLayer::dumpState(eng::TraceFields& fields) const {
    // The switches are dumped as picture names, the volumes as percentages and the language as its
    // number in the enum.
    fields.emplace_back("soundSwitch", shownImage(soundSwitch_));
    fields.emplace_back("musicSwitch", shownImage(musicSwitch_));
    fields.emplace_back("effectsVolume", static_cast<long long>(effectsSlider_->getPercent()));
    fields.emplace_back("musicVolume", static_cast<long long>(musicSlider_->getPercent()));
    fields.emplace_back("fullscreenSwitch", shownImage(fullscreenSwitch_));
    fields.emplace_back("language", static_cast<long long>(PlayerSettings::getLanguage()));
}
