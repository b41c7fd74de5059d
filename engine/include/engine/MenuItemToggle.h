#pragma once

#include <initializer_list>
#include <vector>

#include "engine/MenuItem.h"

namespace eng {

// A switch over several items, one shown at a time. A tap moves to the next item
// (wrapping) before the callback runs, so the callback reads the new index.
class MenuItemToggle : public MenuItem {
public:
    // Null when there is no item or an item is null. Starts at index 0.
    static MenuItemToggle* create(Ref* target, SEL_MENUHANDLER selector,
                                  std::initializer_list<MenuItem*> items);
    static MenuItemToggle* create(Ref* target, SEL_MENUHANDLER selector, const std::vector<MenuItem*>& items);
    ~MenuItemToggle() override;

    // Shows item index without calling back; out-of-range indexes are ignored.
    void setSelectedIndex(size_t index);
    size_t getSelectedIndex() const { return index_; }
    MenuItem* getSelectedItem() const { return items_[index_]; }
    const std::vector<MenuItem*>& getSubItems() const { return items_; }

    // Passed on to the items (enabled) or to the shown one (selection).
    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    // Moves to the next item, then calls back.
    void activate() override;

private:
    MenuItemToggle() = default;
    bool initWithItems(Ref* target, SEL_MENUHANDLER selector, const std::vector<MenuItem*>& items);

    std::vector<MenuItem*> items_;  // retained
    size_t index_ = 0;
};

}  // namespace eng
