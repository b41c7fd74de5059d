/*
 * Checks that observers can be added and removed while a notification is being posted, and that an
 * observer can ask for one sender only. Listeners write their names to a shared list when called.
 * The center is a single shared instance, so each test takes its listeners out before they go out
 * of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/NotificationCenter.h"

namespace eng {
namespace {

std::vector<std::string> calls;

class Listener : public Ref {
public:
    explicit Listener(std::string name) : name_(std::move(name)) {}
    void onEvent(Ref*) {
        calls.push_back(name_);
        // Runs at each call, so the second post asks to remove an observer that is already gone;
        // that must do no harm.
        if (other) NotificationCenter::getInstance().removeObserver(other, "event_come_to_foreground");
        if (late) {
            NotificationCenter::getInstance().addObserver(late, select(), "event_come_to_foreground");
            // Cleared so that the addition happens once.
            late = nullptr;
        }
    }
    // The cast holds only for observers that really are Listeners, since the selector type no
    // longer says so.
    static NotificationCenter::Selector select() {
        return static_cast<NotificationCenter::Selector>(&Listener::onEvent);
    }
    Listener* other = nullptr;
    Listener* late = nullptr;

private:
    std::string name_;
};

TEST(NotificationCenter, RemovalAndAdditionInsideACallbackTakeEffectSafely) {
    NotificationCenter& center = NotificationCenter::getInstance();
    Listener a("a"), b("b"), c("c"), d("d");
    a.other = &b;  // a removes b before b's turn
    a.late = &d;   // and adds d, which waits for the next post
    center.addObserver(&a, Listener::select(), "event_come_to_foreground");
    center.addObserver(&b, Listener::select(), "event_come_to_foreground");
    center.addObserver(&c, Listener::select(), "event_come_to_foreground");
    center.addObserver(&c, Listener::select(), "event_come_to_foreground");  // no duplicate
    center.addObserver(&c, Listener::select(), "other");
    calls.clear();
    center.postNotification("event_come_to_foreground");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    calls.clear();
    center.postNotification("event_come_to_foreground");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "d"}));
    // These listeners live on the stack, so the center must not keep pointers to them.
    for (Listener* l : {&a, &b, &c, &d}) center.removeAllObservers(l);
    calls.clear();
    center.postNotification("event_come_to_foreground");
    // Shows that removeAllObservers covers each name: c was also registered under this one.
    center.postNotification("other");
    EXPECT_TRUE(calls.empty());
}

TEST(NotificationCenter, SenderFilter) {
    NotificationCenter& center = NotificationCenter::getInstance();
    Listener a("a"), sender("s"), stranger("x");
    center.addObserver(&a, Listener::select(), "ping", &sender);
    calls.clear();
    // Not the sender asked for, so only the second post may reach the listener.
    center.postNotification("ping", &stranger);
    center.postNotification("ping", &sender);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    center.removeAllObservers(&a);
}

}  // namespace
}  // namespace eng
