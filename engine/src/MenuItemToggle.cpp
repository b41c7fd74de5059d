/*
 * Cycles through a list of items, with just the current one attached as a child. The toggle
 * retains all of them itself, so an item that is swapped out stays alive for its next turn. State
 * calls go to the current item, while enabling applies to the whole list.
 */
#include "engine/MenuItemToggle.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

MenuItemToggle* MenuItemToggle::create(Ref* target, SEL_MENUHANDLER selector,
                                       std::initializer_list<MenuItem*> items) {
    return create(target, selector, std::vector<MenuItem*>(items));
}

MenuItemToggle* MenuItemToggle::create(Ref* target, SEL_MENUHANDLER selector,
                                       const std::vector<MenuItem*>& items) {
    auto* toggle = new MenuItemToggle();
    return autoreleasedIfInitialized(toggle, toggle->initWithItems(target, selector, items));
}

bool MenuItemToggle::initWithItems(Ref* target, SEL_MENUHANDLER selector,
                                   const std::vector<MenuItem*>& items) {
    // An empty list must be refused, since activate takes the index modulo the list size.
    if (items.empty() || std::find(items.begin(), items.end(), nullptr) != items.end()) {
        ENG_LOG_WARN("MenuItemToggle: no items, or an item is missing");
        return false;
    }
    if (!initWithTarget(target, selector)) return false;
    items_ = items;
    for (MenuItem* item : items_) item->retain();
    // An index past the end keeps setSelectedIndex(0) from returning early as unchanged, and
    // leaves it nothing to remove.
    index_ = items_.size();  // none shown yet
    setSelectedIndex(0);
    return true;
}

MenuItemToggle::~MenuItemToggle() {
    for (MenuItem* item : items_) item->release();
}

void MenuItemToggle::setSelectedIndex(size_t index) {
    if (index >= items_.size() || index == index_) return;
    if (index_ < items_.size()) removeChild(items_[index_], false);
    index_ = index;
    MenuItem* item = items_[index_];
    addChild(item);
    const Size& size = item->getContentSize();
    setContentSize(size);
    // The centred anchor set by MenuItem makes this fill the toggle: a size of 80 by 30 gives (40,
    // 15).
    item->setPosition(Vec2(size.width / 2, size.height / 2));
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : items_) item->setEnabled(enabled);
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    getSelectedItem()->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    getSelectedItem()->unselected();
}

void MenuItemToggle::activate() {
    if (!isEnabled()) return;
    // Advances before the handler runs, so it sees the new index. With three items, index 2 wraps
    // to 0.
    setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

}  // namespace eng
