/*
 * Shows the win overlay. Creating it is enough to present it, since init() ends in show(); for a
 * later win in the same scene the caller uses show() alone, which replays the head animation with
 * the action kept from init().
 */
#include "stage/WinLayer.h"

#include "app/LocalizeManager.h"
#include "app/PlatformHandler.h"
#include "engine/Action.h"
#include "engine/Sprite.h"

namespace {
constexpr int kTextZOrder = 2;
}  // namespace

WinLayer::~WinLayer() {
    setFlickerAction(nullptr);
}

bool WinLayer::init() {
    if (!NavigatorLayer::init()) return false;
    eng::Sprite* tv = getTV();
    head_ = eng::Sprite::create("Navigator_win_image_1.png");
    head_->setPosition(155, 150);
    tv->addChild(head_, kTextZOrder);
    eng::Sprite* caption =
        eng::Sprite::create(LocalizeManager::makeResourceFileName("Navigator_win_text.png"));
    caption->setPosition(350, 238);
    tv->addChild(caption, kTextZOrder);
    nextBtn_ =
        addTVButton("Btn_next.png", "Btn_next_pressed.png", menu_selector(NavigatorLayer::gotoNext), "next");
    setFlickerAction(makeHeadAnimation({"Navigator_win_image_1.png", "Navigator_win_image_2.png"}));
    // Must follow the lines above: show() plays flickerAction_ on head_.
    show();
    // Paced when the overlay is made, not on a repeated show().
    PlatformHandler::getInstance()->paceInterstitialAd(GameConfig::AdEvent::Win);
    return true;
}

void WinLayer::setFlickerAction(eng::Action* action) {
    eng::assignRetained(flickerAction_, action);
}

void WinLayer::show() {
    NavigatorLayer::show();
    playHeadAnimation(head_, flickerAction_);
}
