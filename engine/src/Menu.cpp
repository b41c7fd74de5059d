/*
 * Lets one touch at a time press a child item. touchBegan claims the touch and holds the item in
 * pressed_, touchMoved toggles its selected look as the finger leaves and returns, and touchEnded
 * activates it if the finger is still over it. The item is retained from press to release, so it
 * outlives its own removal from the menu.
 */
#include "engine/Menu.h"

#include "engine/Log.h"
#include "engine/MenuItem.h"

namespace eng {

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createWithArray(items);
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = create();
    if (!menu) return nullptr;
    for (MenuItem* item : items) {
        if (item)
            menu->addChild(item);
        else
            ENG_LOG_WARN("Menu: skipped a missing item");
    }
    return menu;
}

bool Menu::init() {
    if (!Node::init()) return false;
    fitToScreen();
    return true;
}

Menu::~Menu() {
    TouchDispatcher::getInstance().removeClaimingListener(this);
    releasePressed();
}

void Menu::onEnter() {
    Node::onEnter();
    TouchDispatcher::getInstance().addClaimingListener(this, 0);
}

void Menu::onExit() {
    TouchDispatcher::getInstance().removeClaimingListener(this);
    // The touch will not end here once the menu has left the dispatcher, so the pressed look is
    // undone now.
    if (pressed_) pressed_->unselected();
    releasePressed();
    Node::onExit();
}

bool Menu::reactsAt(const MenuItem* item, const Vec2& location) {
    if (!item->isEnabled() || !item->isVisibleInTree()) return false;
    const Size& size = item->getContentSize();
    return transformRect(item->nodeToWorldTransform(), Rect(0, 0, size.width, size.height))
        .containsPoint(location);
}

MenuItem* Menu::itemAt(const Vec2& location) const {
    // Children come in ascending z order, so where items overlap the one drawn first wins.
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && reactsAt(item, location)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // A second finger is refused while an item is held.
    if (pressed_ || !isTicking()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    item->retain();
    pressed_ = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!pressed_) return;
    bool over = reactsAt(pressed_, touch->getLocation());
    if (over && !pressed_->isSelected())
        pressed_->selected();
    else if (!over && pressed_->isSelected())
        pressed_->unselected();
}

void Menu::touchEnded(Touch* touch) {
    if (!pressed_) return;
    MenuItem* item = pressed_;
    // Cleared before the callback: if that removes the menu, onExit finds nothing pressed and does
    // not release the item a second time.
    pressed_ = nullptr;
    item->unselected();
    // The callback may remove this menu or replace the scene.
    retain();
    // The item is asked again at the end, so one disabled or hidden during the touch does not
    // fire.
    if (reactsAt(item, touch->getLocation())) item->activate();
    item->release();
    release();
}

void Menu::touchCancelled(Touch*) {
    if (pressed_) pressed_->unselected();
    releasePressed();
}

void Menu::releasePressed() {
    if (!pressed_) return;
    MenuItem* item = pressed_;
    pressed_ = nullptr;
    item->release();
}

}  // namespace eng
