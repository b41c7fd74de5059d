#include "menus/AboutLayer.h"

#include "app/LocalizeManager.h"
#include "engine/Director.h"
#include "engine/FocusGroup.h"
#include "engine/LabelTTF.h"
#include "engine/Language.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "menus/MenuButton.h"
#include "menus/MenuFrame.h"
#include "menus/StartupScene.h"

namespace {

constexpr int kFrameZOrder = 1;

struct Picture {
    const char* image;
    eng::Vec2 position;
};

// The contact labels stand a little higher and the chat contact to the right, so that the
// focus frame around Back and Credits covers none of them.
const Picture kPictures[] = {{"About_logo.png", {195, 187}},
                             {"About_lbl_studio.png", {492, 263}},
                             {"About_lbl_mail.png", {492, 219}},
                             {"About_lbl_site.png", {487, 175}}};
// Our chat contact is a Chinese service, so only Chinese players see it.
const Picture kChatLabel = {"About_lbl_qq.png", {426, 38}};
const eng::Vec2 kBackPosition(475, 106);

// The position is measured from the frame's lower-left corner, because the sprite becomes the
// frame's child.
void addPicture(eng::Node* frame, const Picture& picture) {
    eng::Sprite* sprite = eng::Sprite::create(picture.image);
    sprite->setPosition(picture.position);
    frame->addChild(sprite, kFrameZOrder);
}

// Above everything on the frame.
constexpr int kPanelZOrder = 10;
const char kFont[] = "Arial";
const eng::Color3B kInk(0x2B, 0x24, 0x40);
const eng::Color4B kInk4(0x2B, 0x24, 0x40, 255);
const eng::Color4B kCream(0xFF, 0xF4, 0xD6, 255);
// Free of the photo border above it and of the Chinese chat contact below it.
const eng::Vec2 kCreditsButtonPosition(200, 77);
// Right of the chat contact, left of the signpost.
const eng::Vec2 kVersionPosition(600, 40);

std::string text(const char* key) {
    return LocalizeManager::sharedInstance()->getStringByKey(key);
}

// The version in the table's words: its "%s" stands for the number.
std::string versionText() {
    std::string line = text("about_version");
    const size_t slot = line.find("%s");
    if (slot == std::string::npos) return std::string(GULLIBLE_VERSION);
    return line.replace(slot, 2, GULLIBLE_VERSION);
}

eng::LabelTTF* addLabel(eng::Node* parent, const std::string& line, float size, const eng::Vec2& position,
                        const eng::Size& box = eng::Size()) {
    eng::LabelTTF* label = box.width > 0 ? eng::LabelTTF::create(line, kFont, size, box)
                                         : eng::LabelTTF::create(line, kFont, size);
    label->setColor(kInk);
    label->setPosition(position);
    parent->addChild(label, 1);
    return label;
}

}  // namespace

bool AboutLayer::init() {
    if (!eng::Layer::init()) return false;
    eng::Sprite* frame = MenuFrame::addTo(this, "About_lbl_title.png");
    for (const Picture& picture : kPictures) addPicture(frame, picture);
    chatLabelShown_ = eng::Language::getCurrent() == eng::LanguageType::Chinese;
    if (chatLabelShown_) addPicture(frame, kChatLabel);
    addLabel(frame, versionText(), 14, kVersionPosition);

    menu_ = eng::Menu::create();
    menu_->setPosition(0, 0);
    frame->addChild(menu_, kFrameZOrder);
    eng::MenuItemImage* back =
        MenuButton::createLocalized("Option_btn_back.png", "Option_btn_back_pressed.png", this,
                                    menu_selector(AboutLayer::gobackCallback));
    if (!back) return false;
    eng::Node* focusOnCredits = nullptr;
    back->setPosition(kBackPosition);
    menu_->addChild(back);
    // Without its pictures (logged) the screen goes on without the credits.
    if (eng::MenuItemImage* credits =
            MenuButton::createLocalized("About_btn_credits.png", "About_btn_credits_pressed.png", this,
                                        menu_selector(AboutLayer::creditsCallback))) {
        credits->setPosition(kCreditsButtonPosition);
        menu_->addChild(credits);
        focusOnCredits = credits;
    }
    // In the menu, so it rests with the menu under the credits.
    eng::FocusGroup::addTo(menu_, {{back, "back"}, {focusOnCredits, "credits"}});

    creditsPanel_ = buildCreditsPanel();
    if (!creditsPanel_) return false;
    addChild(creditsPanel_, kPanelZOrder);
    setKeypadEnabled(true);
    dump_.set([this](eng::TraceFields& fields) {
        if (isRunning()) dumpState(fields);
    });
    return true;
}

eng::Node* AboutLayer::buildCreditsPanel() {
    // The screen dimmed behind it, so the panel reads as on top.
    eng::LayerColor* panel = eng::LayerColor::create(eng::Color4B(0x2B, 0x24, 0x40, 170));
    eng::LayerColor* sheet = eng::LayerColor::create(kInk4, 704, 424);
    sheet->setPosition(48, 28);
    panel->addChild(sheet);
    eng::LayerColor* face = eng::LayerColor::create(kCream, 700, 420);
    face->setPosition(2, 2);
    sheet->addChild(face);
    const float middle = 350;
    const eng::Size box(640, 0);
    addLabel(face, text("app_name") + "  " + versionText(), 28, eng::Vec2(middle, 388));
    addLabel(face, text("about_made"), 17, eng::Vec2(middle, 332), box);
    addLabel(face, text("about_libraries"), 16, eng::Vec2(middle, 250), box);
    addLabel(face, text("about_controls"), 16, eng::Vec2(middle, 152), box);
    eng::MenuItemImage* close =
        MenuButton::createLocalized("Option_btn_back.png", "Option_btn_back_pressed.png", this,
                                    menu_selector(AboutLayer::closeCreditsCallback));
    if (!close) return nullptr;
    close->setPosition(middle, 54);
    eng::Menu* menu = eng::Menu::create({close});
    menu->setPosition(0, 0);
    face->addChild(menu, 1);
    eng::FocusGroup::addTo(menu, {{close, "close"}});
    panel->setVisible(false);
    return panel;
}

void AboutLayer::gobackCallback(eng::Ref*) {
    eng::Director::getInstance().replaceScene(StartupScene::create());
}

void AboutLayer::creditsCallback(eng::Ref*) {
    creditsPanel_->setVisible(true);
    // The screen's own buttons stay out of reach under the panel.
    menu_->setVisible(false);
}

void AboutLayer::closeCreditsCallback(eng::Ref*) {
    creditsPanel_->setVisible(false);
    menu_->setVisible(true);
}

void AboutLayer::keyBackClicked() {
    if (creditsPanel_->isVisible())
        closeCreditsCallback(nullptr);
    else
        gobackCallback(nullptr);
}

void AboutLayer::dumpState(eng::TraceFields& fields) const {
    fields.emplace_back("chatLabel", chatLabelShown_);
    fields.emplace_back("credits", creditsPanel_->isVisible());
    fields.emplace_back("version", versionText());
}
