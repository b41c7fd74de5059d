/*
 * Builds the shared backdrop in one call: background and frame go on the layer, while the title
 * and the optional border go on the frame and so are placed in the frame's points.
 */
#include "menus/MenuFrame.h"

#include "app/LocalizeManager.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace {
constexpr int kFrameZOrder = 1;
constexpr float kTitleY = 334;
const eng::Vec2 kPhotoBorderPosition(200, 200);
}  // namespace

eng::Sprite* MenuFrame::addTo(eng::Layer* layer, const char* titleImage, bool photoBorder) {
    const eng::Size window = eng::Director::getInstance().getWinSize();
    const eng::Vec2 centre(window.width / 2, window.height / 2);

    eng::Sprite* background = eng::Sprite::create("Startup_bkg_gray.jpg");
    background->setPosition(centre);
    layer->addChild(background, kFrameZOrder);
    eng::Sprite* frame = eng::Sprite::create("Startup_frame.png");
    frame->setPosition(centre);
    // Background and frame have the same z-order, so only the order of the two additions tells
    // them apart; keep the background first.
    layer->addChild(frame, kFrameZOrder);

    eng::Sprite* title = eng::Sprite::create(LocalizeManager::makeResourceFileName(titleImage));
    title->setPosition(window.width / 2, kTitleY);
    frame->addChild(title, kFrameZOrder);
    // The frame is complete without the border, so leaving early still returns the same node.
    if (!photoBorder) return frame;
    eng::Sprite* border = eng::Sprite::create("Startup_photo_border.png");
    border->setPosition(kPhotoBorderPosition);
    frame->addChild(border, kFrameZOrder);
    return frame;
}
