#include "menus/AboutLayer.h"

#include "app/LocalizeManager.h"
#include "engine/Director.h"
#include "engine/FocusGroup.h"
#include "engine/Language.h"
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

const Picture kPictures[] = {{"About_logo.png", {195, 187}},
                             {"About_lbl_studio.png", {492, 253}},
                             {"About_lbl_mail.png", {492, 200}},
                             {"About_lbl_site.png", {487, 160}}};
// Our chat contact is a Chinese service, so only Chinese players see it.
const Picture kChatLabel = {"About_lbl_qq.png", {350, 38}};

void addPicture(eng::Node* frame, const Picture& picture) {
    eng::Sprite* sprite = eng::Sprite::create(picture.image);
    sprite->setPosition(picture.position);
    frame->addChild(sprite, kFrameZOrder);
}

}  // namespace

bool AboutLayer::init() {
    if (!eng::Layer::init()) return false;
    eng::Sprite* frame = MenuFrame::addTo(this, "About_lbl_title.png");
    for (const Picture& picture : kPictures) addPicture(frame, picture);
    chatLabelShown_ = eng::Language::getCurrent() == eng::LanguageType::Chinese;
    if (chatLabelShown_) addPicture(frame, kChatLabel);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    frame->addChild(menu, kFrameZOrder);
    eng::MenuItemImage* back =
        MenuButton::createLocalized("Option_btn_back.png", "Option_btn_back_pressed.png", this,
                                    menu_selector(AboutLayer::gobackCallback));
    if (!back) return false;
    back->setPosition(475, 108);
    menu->addChild(back);
    eng::FocusGroup::addTo(this, {{back, "back"}});
    setKeypadEnabled(true);
    dump_.set([this](eng::TraceFields& fields) {
        if (isRunning()) dumpState(fields);
    });
    return true;
}

void AboutLayer::gobackCallback(eng::Ref*) {
    eng::Director::getInstance().replaceScene(StartupScene::create());
}

void AboutLayer::keyBackClicked() {
    gobackCallback(nullptr);
}

void AboutLayer::dumpState(eng::TraceFields& fields) const {
    fields.emplace_back("chatLabel", chatLabelShown_);
}
