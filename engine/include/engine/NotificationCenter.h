#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {

// Named notifications delivered at once, in order of registration. Observers added or
// removed inside a callback take effect for the next post; a removed one is never called.
class NotificationCenter {
public:
    static NotificationCenter& getInstance();

    using Selector = void (Ref::*)(Ref* object);
    void addObserver(Ref* target, Selector selector, const std::string& name, Ref* sender = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    void removeAllObservers(Ref* target);
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    NotificationCenter() = default;
    void purgeRemoved();
    struct Entry {
        Ref* target;
        Selector selector;
        std::string name;
        Ref* sender;
        bool removed;
    };
    std::vector<Entry> observers_;
    int posting_ = 0;
};

}  // namespace eng
