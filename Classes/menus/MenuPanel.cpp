/*
 * Runs a modal panel that is built closed and then opened and closed by flipping one flag together
 * with its visibility and its focus. Buttons sit in the panel's menu and its focus group, and a
 * press comes back through one shared callback that finds the action by the item pressed. Touches
 * are claimed from onEnter to onExit, but swallowed only while the panel is open.
 */
#include "menus/MenuPanel.h"

#include "app/LocalizeManager.h"
#include "engine/Director.h"
#include "engine/FocusGroup.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/Trace.h"
#include "menus/MenuButton.h"

namespace {
// Out of 255, so the screen behind is darkened by two thirds.
constexpr uint8_t kTintOpacity = 170;
// Below every menu (0): a button of the panel, or of a screen opened over it, is served first.
constexpr int kSwallowPriority = -1;
constexpr int kFocusZOrder = 100;
}  // namespace

MenuPanel* MenuPanel::create(const char* boardImage, const char* titleImage, const std::string& kind) {
    auto* panel = new MenuPanel();
    return eng::autoreleasedIfInitialized(panel, panel->initWithImages(boardImage, titleImage, kind));
}

MenuPanel::~MenuPanel() {
    // Repeats the removal done in onExit, so that the dispatcher keeps no pointer to a destroyed
    // panel.
    eng::TouchDispatcher::getInstance().removeClaimingListener(this);
}

bool MenuPanel::initWithImages(const char* boardImage, const char* titleImage, const std::string& kind) {
    if (!initWithKind(kind)) return false;
    addBoard(boardImage, titleImage);
    return true;
}

// Makes the menu and the focus before any picture, because addButton and setBackAction use them
// without a null check.
bool MenuPanel::initWithKind(const std::string& kind) {
    if (!Layer::init()) return false;
    kind_ = kind;
    menu_ = eng::Menu::create();
    addChild(menu_, 2);
    focus_ = eng::FocusGroup::create();
    addChild(focus_, kFocusZOrder);
    focus_->setActive(false);
    setVisible(false);
    return true;
}

void MenuPanel::addBoard(const char* boardImage, const char* titleImage) {
    const eng::Size screen = eng::Director::getInstance().getWinSize();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, kTintOpacity), screen.width, screen.height));
    eng::Sprite* board = eng::Sprite::create(boardImage);
    board->setPosition(screen.width / 2, screen.height / 2);
    // The board's z-order of 1 is below the menu's 2, so a board added after the menu still does
    // not cover the buttons.
    addChild(board, 1);
    eng::Sprite* title = eng::Sprite::create(LocalizeManager::makeResourceFileName(titleImage));
    title->setPosition(screen.width / 2, board->getBoundingBox().getMaxY());
    addChild(title, 2);
}

eng::MenuItem* MenuPanel::addButton(const char* image, const char* pressedImage, const std::string& name,
                                    const eng::Vec2& position, std::function<void()> action) {
    eng::MenuItemImage* button =
        MenuButton::createLocalized(image, pressedImage, this, menu_selector(MenuPanel::buttonCallback));
    if (!button) return nullptr;
    button->setPosition(position);
    menu_->addChild(button);
    focus_->addItem(button, name);
    // The item's address is the key that buttonCallback compares with the sender; an empty action
    // is accepted and makes the press do nothing.
    actions_.emplace_back(button, std::move(action));
    return button;
}

void MenuPanel::setBackAction(std::function<void()> action) {
    focus_->setBackHandler(std::move(action));
}

void MenuPanel::buttonCallback(eng::Ref* sender) {
    if (!open_) return;
    for (const auto& [item, action] : actions_) {
        if (item != sender || !action) continue;
        // Runs a copy, since the action may destroy the panel and actions_ with it. For the same
        // reason nothing of the panel is touched after the call.
        const std::function<void()> run = action;
        run();
        return;
    }
}

void MenuPanel::open(const std::string& focusName) {
    open_ = true;
    setVisible(true);
    eng::Trace::getInstance().emit("overlay", {{"kind", kind_}});
    focus_->setFocusByName(focusName);
    focus_->setActive(true);
}

void MenuPanel::close() {
    open_ = false;
    setVisible(false);
    focus_->setActive(false);
}

bool MenuPanel::touchBegan(eng::Touch*) {
    return open_ && isRunning();
}

void MenuPanel::onEnter() {
    Layer::onEnter();
    eng::TouchDispatcher::getInstance().addClaimingListener(this, kSwallowPriority);
}

void MenuPanel::onExit() {
    eng::TouchDispatcher::getInstance().removeClaimingListener(this);
    Layer::onExit();
}
