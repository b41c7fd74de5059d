#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Node.h"
#include "engine/Touch.h"

namespace eng {

class MenuItem;

// Holds menu items and turns taps into their callbacks. A menu claims a touch only when it
// begins on an enabled item that can be seen (it and every ancestor visible), and only while it
// is not paused (a panel over the screen has paused it), and then
// swallows it; it follows one touch at a time. The pressed item shows as selected while
// the touch stays over it, and its callback fires when the touch is released over it.
// Items are hit-tested on their rectangle on screen, borders included, in child order
// (z, then order of adding). Positioned by its lower-left corner, at (0, 0) to start.
class Menu : public Node, public ClaimingTouchListener {
public:
    ENG_CREATE(Menu)
    // Null items are skipped (and logged).
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    ~Menu() override;

    // The menu takes touches only while it runs; leaving drops a pressed item unfired.
    void onEnter() override;
    void onExit() override;

    // Dispatcher callbacks (see ClaimingTouchListener).
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

protected:
    Menu() = default;
    bool init() override;

private:
    // The first item under location that can be seen and is enabled, or null.
    MenuItem* itemAt(const Vec2& location) const;
    static bool reactsAt(const MenuItem* item, const Vec2& location);
    // Forgets the pressed item.
    void releasePressed();

    MenuItem* pressed_ = nullptr;  // retained while a touch is tracked
};

}  // namespace eng
