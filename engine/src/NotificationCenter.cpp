#include "engine/NotificationCenter.h"

#include <algorithm>

namespace eng {

NotificationCenter& NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return instance;
}

void NotificationCenter::addObserver(Ref* target, Selector selector, const std::string& name, Ref* sender) {
    if (!target || !selector) return;
    for (const Entry& e : observers_)
        if (!e.removed && e.target == target && e.name == name) return;
    observers_.push_back({target, selector, name, sender, false});
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    for (Entry& e : observers_)
        if (e.target == target && e.name == name) e.removed = true;
    purgeRemoved();
}

void NotificationCenter::removeAllObservers(Ref* target) {
    for (Entry& e : observers_)
        if (e.target == target) e.removed = true;
    purgeRemoved();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    ++posting_;
    // Observers added by a callback wait for the next post; the vector may grow meanwhile.
    const size_t count = observers_.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry e = observers_[i];
        if (e.removed || e.name != name || (e.sender && e.sender != object)) continue;
        (e.target->*e.selector)(object);
    }
    --posting_;
    purgeRemoved();
}

void NotificationCenter::purgeRemoved() {
    // Entries are only erased outside a post, so indices stay valid while one runs.
    if (posting_ > 0) return;
    observers_.erase(
        std::remove_if(observers_.begin(), observers_.end(), [](const Entry& e) { return e.removed; }),
        observers_.end());
}

}  // namespace eng
