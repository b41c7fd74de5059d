#include "stage/OptionLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/LocalizeManager.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/UserDefault.h"
#include "stage/OptionDelegate.h"

namespace {

const char* const kSpeakerOnImage = "Thumb_speaker.png";
const char* const kSpeakerOffImage = "Thumb_speaker_disable.png";
constexpr int kLabelZOrder = 10;
// The back button sits 10 points from the top left corner; the speaker 65 points to its right.
const eng::Vec2 kBackPosition(35, eng::Director::kDesignHeight - 30 - 5);
constexpr float kSpeakerOffsetX = 65;
constexpr float kLabelRightInset = 50;
// Room left and right of the words inside the level panel.
constexpr float kLabelPadding = 5;
constexpr float kLabelFontSize = 18;
constexpr float kSmallestLabelFontSize = 12;

// "Level 1-2" in English; the string table puts the words of its language around the stage.
std::string levelText(int world, int stage) {
    const std::string level = std::to_string(world) + "-" + std::to_string(stage);
    std::string words = LocalizeManager::sharedInstance()->getStringByKey("stage_level");
    const std::string slot = "{level}";
    const size_t at = words.find(slot);
    if (at == std::string::npos) return "Level " + level;
    return words.replace(at, slot.size(), level);
}

}  // namespace

bool OptionLayer::init() {
    if (!Layer::init()) return false;
    eng::MenuItemSprite* back = eng::MenuItemSprite::create(
        eng::Sprite::create("Thumb_back.png"), eng::Sprite::create("Thumb_back_pressed.png"), this,
        menu_selector(OptionLayer::menuBackCallback));
    if (!back) return false;
    backBtn_ = back;
    back->setPosition(kBackPosition);
    eng::Menu* menu = eng::Menu::create({back});
    menu->setPosition(0, 0);
    addChild(menu, 1);

    // Only both switches off counts as off: one of them on still makes a sound.
    eng::UserDefault& store = eng::UserDefault::getInstance();
    speakerOn_ = store.getBoolForKey("Switch_Music", true) || store.getBoolForKey("Switch_Sounds", true);
    speakerBtn_ =
        eng::MenuItemSprite::create(eng::Sprite::create(speakerOn_ ? kSpeakerOnImage : kSpeakerOffImage),
                                    eng::Sprite::create("Thumb_speaker_pressed.png"), this,
                                    menu_selector(OptionLayer::menuSpeakerCallback));
    if (!speakerBtn_) return false;
    speakerBtn_->setPosition(kBackPosition.x + kSpeakerOffsetX, kBackPosition.y);
    menu->addChild(speakerBtn_);
    return true;
}

void OptionLayer::setLevelLabel(int world, int stage, float x) {
    if (world <= 0 || stage <= 0) return;
    const eng::Size screen = eng::Director::getInstance().getWinSize();
    const float centreX = x < 0 ? screen.width - kLabelRightInset : x;
    eng::Sprite* border = eng::Sprite::create("Thumb_level_border.png");
    border->setPosition(centreX, screen.height - 11);
    addChild(border, kLabelZOrder);
    const std::string text = levelText(world, stage);
    eng::LabelTTF* label = eng::LabelTTF::create(text, "Arial", kLabelFontSize);
    // Longer words (Japanese) get a smaller font rather than running past the panel's ends; a
    // font, not a scale, so that the crisp filtering keeps every stroke.
    const float room = border->getContentSize().width - 2 * kLabelPadding;
    const float width = label->getContentSize().width;
    if (room > 0 && width > room)
        label = eng::LabelTTF::create(
            text, "Arial", std::max(kSmallestLabelFontSize, std::floor(kLabelFontSize * room / width)));
    label->setColor(eng::colors::black);
    if (label->getTexture()) label->getTexture()->setAliasTexParameters();
    label->setPosition(centreX, screen.height - 10);
    addChild(label, kLabelZOrder);
}

void OptionLayer::menuBackCallback(eng::Ref*) {
    if (delegate_) delegate_->opGoBack();
}

void OptionLayer::menuSpeakerCallback(eng::Ref*) {
    // Without a delegate neither icon nor flag changes, so the strip does not show a switch that
    // nobody carried out.
    if (!delegate_) return;
    // The flag still holds the old state here, hence the icon of the opposite state; flipping it
    // first would pick the wrong image.
    speakerBtn_->setNormalImage(eng::Sprite::create(speakerOn_ ? kSpeakerOffImage : kSpeakerOnImage));
    speakerOn_ = !speakerOn_;
    delegate_->opSound(speakerOn_);
}
