#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/Touch.h"

namespace eng {

// The keyboard and gamepad focus of one screen or panel. A frame is drawn around the focused
// item; a direction moves it to the nearest item that way, Press presses it (a menu item is
// activated as by a tap). Only items that can be seen, lie on the screen and are enabled (menu
// items) take the focus. A tap on an item moves the focus there; the tap itself still goes to
// the item's menu. Of the groups that run, are active, are not paused (a panel over their
// screen pauses it) and are not hidden (with the menu they sit in), the newest gets the commands and
// consumes them all, so a panel over a screen keeps them for itself; Back and Pause it consumes
// only with a back handler, otherwise the back key goes on to the layers. Every change of the
// focused item is traced as "focus" with the item's name.
class FocusGroup : public Node, public NavigationListener, public ClaimingTouchListener {
public:
    ENG_CREATE(FocusGroup)
    ~FocusGroup() override;
    // A group of these named items (null ones skipped), focused on the first, added over
    // everything else of parent.
    static FocusGroup* addTo(Node* parent, std::initializer_list<std::pair<Node*, std::string>> items);
    static constexpr int kZOrder = 1000;

    // What an item does with a command before the group acts; true consumes it (a slider takes
    // Left and Right, an item that is no menu item takes Press).
    using ItemHandler = std::function<bool(NavCommand)>;
    // Items are not retained: they belong to the screen, which outlives its group.
    void addItem(Node* item, const std::string& name, ItemHandler handler = nullptr);
    // Moves from item go as they would from proxy: a slider beside a switch leaves its row
    // the way the switch does.
    void setMovesLike(Node* item, Node* proxy);
    // Focuses one of the group's items; null, or an item not in the group, clears the focus.
    void setFocus(Node* item);
    // False, and no change, when no item has that name.
    bool setFocusByName(const std::string& name);
    Node* getFocused() const { return focused_; }
    // Empty when nothing is focused.
    std::string getFocusedName() const;

    // An inactive group lets every command pass and draws nothing.
    void setActive(bool active);
    // Back is consumed by the group and calls handler; null lets it pass again.
    void setBackHandler(std::function<void()> handler) { backHandler_ = std::move(handler); }

    // The item that can be focused nearest to from in a direction, or null.
    Node* nearestInDirection(const Node* from, NavCommand direction) const;
    // Whether an item can take the focus now.
    static bool canFocus(const Node* item);
    // What the frame around a focused item covers, glow included, in screen points: screens
    // keep their labels clear of it. Thinner where the group's other items or the screen's
    // edge leave less room.
    Rect frameRect(const Node* item) const;
    std::vector<Node*> getItems() const;

    // NavigationListener and ClaimingTouchListener (never claims).
    bool navigate(NavCommand command) override;
    bool touchBegan(Touch* touch) override;
    // Registers for commands and touches while running.
    void onEnter() override;
    void onExit() override;
    // The frame around the focused item, in screen points.
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    FocusGroup() = default;
    bool init() override;

private:
    struct Item {
        Node* node;
        std::string name;
        ItemHandler handler;
        Node* proxy = nullptr;
    };
    const Item* find(const Node* node) const;
    Item* find(const Node* node) {
        return const_cast<Item*>(static_cast<const FocusGroup*>(this)->find(node));
    }
    // Moves the focus in a direction; stays when nothing lies that way.
    void move(NavCommand direction);
    void press();
    void traceFocus() const;
    // How far the frame reaches around item, in screen points.
    float reachAround(const Node* item) const;
    // Active, running, not paused and not hidden.
    bool takesCommands() const;

    std::vector<Item> items_;
    Node* focused_ = nullptr;
    bool active_ = true;
    std::function<void()> backHandler_;
};

}  // namespace eng
