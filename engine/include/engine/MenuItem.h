#pragma once

#include "engine/Node.h"

namespace eng {

// Something in a menu that calls target->selector(this) when tapped. Items are centred on
// their position; a disabled item never reacts.
class MenuItem : public Node {
public:
    static MenuItem* create(Ref* target, SEL_MENUHANDLER selector);

    // What a tap calls; the target is not retained (it usually owns the menu).
    void setTarget(Ref* target, SEL_MENUHANDLER selector);

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    // The menu calls these while a touch is held over the item, and when it leaves or ends.
    virtual void selected();
    virtual void unselected();
    // Calls the callback, when enabled. Target and item stay alive through the call, even
    // when it removes them.
    virtual void activate();

protected:
    MenuItem() = default;
    bool initWithTarget(Ref* target, SEL_MENUHANDLER selector);

private:
    Ref* target_ = nullptr;
    SEL_MENUHANDLER selector_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace eng
