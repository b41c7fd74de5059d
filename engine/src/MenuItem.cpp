/*
 * Holds a target and a member function to call when the item is activated. Nothing happens if the
 * item is disabled or either part is null.
 */
#include "engine/MenuItem.h"

namespace eng {

MenuItem* MenuItem::create(Ref* target, SEL_MENUHANDLER selector) {
    auto* item = new MenuItem();
    return autoreleasedIfInitialized(item, item->initWithTarget(target, selector));
}

bool MenuItem::initWithTarget(Ref* target, SEL_MENUHANDLER selector) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTarget(target, selector);
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MENUHANDLER selector) {
    target_ = target;
    selector_ = selector;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}
void MenuItem::selected() {
    selected_ = true;
}
void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::activate() {
    if (!enabled_ || !target_ || !selector_) return;
    // Item and target are both retained for the call, as the handler may drop either. The local
    // copy keeps the counts balanced if the handler calls setTarget.
    Ref* target = target_;
    retain();
    target->retain();
    (target->*selector_)(this);
    target->release();
    release();
}

}  // namespace eng
