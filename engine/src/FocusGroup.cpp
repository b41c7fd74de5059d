/*
 * Keeps a highlight on one of a set of nodes, so that direction, press and back commands can drive
 * a screen that also takes taps. Commands enter at navigate, which offers them to the back handler
 * or the focused item's handler and otherwise moves the focus or presses the item. Moves and taps
 * both change focused_ through setFocus, which also traces the change. Positions are read afresh
 * through screenRect, so items may slide or scale at any time. The group listens between onEnter
 * and onExit, and draw frames the focused item while commands are taken.
 */
#include "engine/FocusGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Renderer.h"
#include "engine/Trace.h"

namespace eng {
namespace {

// Above the menus (priority 0), so the focus follows a tap before the menu takes it.
constexpr int kTouchPriority = 1;
// How far the frame stands off the item, and its bands, in points.
constexpr float kFrameGap = 4;
constexpr float kOutline = 2;
constexpr float kBand = 4;
constexpr float kGlow = 5;
// 4 + 4 + 2 * 2 = 12 points to the outer edge of the outer outline; the glow brings the full frame
// to 17.
constexpr float kInnerReach = kFrameGap + kBand + 2 * kOutline;
constexpr float kFrameReach = kInnerReach + kGlow;
// Where another item or the screen's edge comes closer, the frame keeps this much clear of
// them: it loses its glow, then its gap shrinks to 1 and its band to 2, all in whole points
// (the drawing's shortcuts keep edges on whole pixels).
constexpr float kClearance = 1;
constexpr float kLeastGap = 1;
constexpr float kLeastBand = 2;
// 1 + 2 + 2 * 2 = 7 points. The outlines keep their width, so draw makes no smaller frame than
// this.
constexpr float kLeastReach = kLeastGap + kLeastBand + 2 * kOutline;
const Color4B kOutlineColour(58, 36, 22, 255);
const Color4B kBandColour(255, 206, 48, 255);
// The glow breathes once every kGlowPeriod steps.
constexpr double kGlowPeriod = 90;

// The item's upright bounding box in world coordinates, with the scale and rotation of its
// ancestors included. Distances, hits and the frame are all measured on it.
Rect screenRect(const Node* item) {
    const Size& size = item->getContentSize();
    return Node::transformRect(item->nodeToWorldTransform(), Rect(0, 0, size.width, size.height));
}

// Unit vector with y pointing up. A command without a direction gives (0, 0), which makes every
// distance ahead zero in nearestInDirection, so no item is found.
Vec2 directionOf(NavCommand command) {
    switch (command) {
        case NavCommand::Up:
            return Vec2(0, 1);
        case NavCommand::Down:
            return Vec2(0, -1);
        case NavCommand::Left:
            return Vec2(-1, 0);
        case NavCommand::Right:
            return Vec2(1, 0);
        default:
            return Vec2();
    }
}

// A rectangle's outline band from inset to inset + width outside r.
void fillBand(Renderer& renderer, const Rect& r, float inset, float width, const Color4B& colour) {
    const float x0 = r.getMinX() - inset - width, x1 = r.getMaxX() + inset + width;
    const float y0 = r.getMinY() - inset - width, y1 = r.getMaxY() + inset + width;
    const float ix1 = x1 - width, iy0 = y0 + width, iy1 = y1 - width;
    // The bottom and top strips run the full width and the sides fill only the height between
    // them: overlapping corners would blend twice and show in the translucent glow. Around a 100 x
    // 50 rectangle, inset 4 and width 2 give strips 112 long and sides 58 high.
    const Rect strips[] = {Rect(x0, y0, x1 - x0, width), Rect(x0, iy1, x1 - x0, width),
                           Rect(x0, iy0, width, iy1 - iy0), Rect(ix1, iy0, width, iy1 - iy0)};
    for (const Rect& s : strips) {
        const Vec2 corners[4] = {Vec2(s.getMinX(), s.getMinY()), Vec2(s.getMaxX(), s.getMinY()),
                                 Vec2(s.getMaxX(), s.getMaxY()), Vec2(s.getMinX(), s.getMaxY())};
        renderer.fillQuad(corners, colour);
    }
}

}  // namespace

bool FocusGroup::init() {
    return Node::init();
}

FocusGroup* FocusGroup::addTo(Node* parent, std::initializer_list<std::pair<Node*, std::string>> items) {
    FocusGroup* group = create();
    for (const auto& [item, name] : items) {
        group->addItem(item, name);
        // Set directly, so nothing is traced here; the traceFocus call in onEnter covers this
        // first focus. A null item leaves focused_ empty for the next one.
        if (!group->focused_) group->focused_ = item;
    }
    // Adding comes last: under a running parent it calls onEnter at once, which needs the items
    // and the focus in place.
    parent->addChild(group, kZOrder);
    return group;
}

FocusGroup::~FocusGroup() {
    // A group destroyed without an exit must still leave the dispatcher, or it could be called
    // after its death.
    TouchDispatcher::getInstance().removeNavigationListener(this);
    TouchDispatcher::getInstance().removeClaimingListener(this);
}

void FocusGroup::addItem(Node* item, const std::string& name, ItemHandler handler) {
    // Null and repeated nodes are ignored, so a node keeps the name and handler it was first added
    // with. The order of adding matters: the first match wins for names, taps and the fallback
    // focus in move.
    if (!item || find(item)) return;
    items_.push_back({item, name, std::move(handler)});
}

void FocusGroup::setMovesLike(Node* item, Node* proxy) {
    // Moves from item are then measured from the proxy's place on the screen. A null proxy ends
    // that.
    if (Item* entry = find(item)) entry->proxy = proxy;
}

const FocusGroup::Item* FocusGroup::find(const Node* node) const {
    for (const Item& item : items_)
        if (item.node == node) return &item;
    return nullptr;
}

void FocusGroup::setFocus(Node* item) {
    // A node outside the group clears the focus instead of taking it.
    Node* next = find(item) ? item : nullptr;
    if (next == focused_) return;
    focused_ = next;
    traceFocus();
}

bool FocusGroup::setFocusByName(const std::string& name) {
    for (const Item& item : items_) {
        if (item.name != name) continue;
        setFocus(item.node);
        return true;
    }
    return false;
}

std::string FocusGroup::getFocusedName() const {
    const Item* item = find(focused_);
    return item ? item->name : std::string();
}

void FocusGroup::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    // Changes made while inactive were not traced, so the current focus is reported now.
    if (active) traceFocus();
}

// One gate for commands, touches and drawing, so the frame shows only while the group would also
// answer.
bool FocusGroup::takesCommands() const {
    return active_ && isTicking() && isVisibleInTree();
}

void FocusGroup::traceFocus() const {
    if (!active_ || !isTicking() || !focused_) return;
    Trace::getInstance().emit("focus", {{"name", getFocusedName()}});
}

bool FocusGroup::canFocus(const Node* item) {
    if (!item || !item->isVisibleInTree()) return false;
    // Only menu items have an enabled state to ask for; other nodes pass on visibility and place
    // alone.
    if (auto* menuItem = dynamic_cast<const MenuItem*>(item); menuItem && !menuItem->isEnabled())
        return false;
    const Rect rect = screenRect(item);
    const Rect screen(0, 0, Director::kDesignWidth, Director::kDesignHeight);
    // The centre decides: an item partly off the screen still counts while its middle is on it.
    return screen.containsPoint(Vec2(rect.getMidX(), rect.getMidY()));
}

Node* FocusGroup::nearestInDirection(const Node* from, NavCommand direction) const {
    const Vec2 d = directionOf(direction);
    const bool vertical = d.y != 0;
    const Rect start = screenRect(from);
    const Vec2 origin(start.getMidX(), start.getMidY());
    Node* best = nullptr;
    bool bestInBeam = false;
    float bestScore = 0;
    for (const Item& item : items_) {
        if (item.node == from || !canFocus(item.node)) continue;
        const Rect r = screenRect(item.node);
        const Vec2 v(r.getMidX() - origin.x, r.getMidY() - origin.y);
        const float along = v.x * d.x + v.y * d.y;
        // Drops items level with or behind the starting one, and those less than a point ahead.
        if (along < 1) continue;
        // In the beam: it overlaps the focused item across the direction (the same column for
        // up and down, the same row for left and right). The nearest of those wins; without any,
        // the nearest by distance, counting a step aside twice.
        const bool inBeam = vertical ? r.getMinX() < start.getMaxX() && r.getMaxX() > start.getMinX()
                                     : r.getMinY() < start.getMaxY() && r.getMaxY() > start.getMinY();
        const float aside = std::fabs(v.x * d.y - v.y * d.x);
        // For Right, with a centre 30 across and 40 up: in the beam 30 + 40 / 4 = 40, outside it
        // 30 + 2 * 40 = 110.
        const float score = inBeam ? along + aside / 4 : along + 2 * aside;
        // An item in the beam beats one outside it whatever the scores, which only rank items of
        // the same kind. On a tie the earlier added item stays.
        if (!best || (inBeam && !bestInBeam) || (inBeam == bestInBeam && score < bestScore)) {
            best = item.node;
            bestInBeam = inBeam;
            bestScore = score;
        }
    }
    return best;
}

// True means the command is used up, even if the focus had nowhere to go. False comes back while
// the group takes no commands, or for back and pause without a back handler.
bool FocusGroup::navigate(NavCommand command) {
    if (!takesCommands()) return false;
    // A panel's back action also answers the pause keys (a second P resumes).
    if (command == NavCommand::Back || command == NavCommand::Pause) {
        if (!backHandler_) return false;
        // The handler may close this group's panel: keep it alive through the call.
        retain();
        // A copy, so the running function survives if the handler replaces or clears backHandler_.
        const std::function<void()> handler = backHandler_;
        handler();
        release();
        return true;
    }
    const Item* item = find(focused_);
    // Visibility is enough here: unlike canFocus, this lets a disabled item or one off the screen
    // still answer through its handler.
    if (item && item->handler && item->node->isVisibleInTree()) {
        retain();
        const ItemHandler handler = item->handler;
        const bool consumed = handler(command);
        release();
        // A handler that declines leaves the command to the normal press or move below.
        if (consumed) return true;
    }
    if (command == NavCommand::Press) {
        press();
    } else {
        move(command);
    }
    return true;
}

void FocusGroup::move(NavCommand direction) {
    if (!canFocus(focused_)) {
        // Nothing focusable is focused: the first item that can be takes it.
        for (const Item& item : items_) {
            if (!canFocus(item.node)) continue;
            // This uses up the command; its direction plays no part in the choice.
            setFocus(item.node);
            return;
        }
        return;
    }
    const Item* item = find(focused_);
    // A proxy that cannot be focused now is passed over, and the item's own place is used.
    const Node* from = item && item->proxy && canFocus(item->proxy) ? item->proxy : focused_;
    Node* next = nearestInDirection(from, direction);
    // The search skips only its starting node, so from a proxy it may come back to the focused
    // item. That counts as no move.
    if (next == focused_) next = nullptr;
    if (next) setFocus(next);
}

void FocusGroup::press() {
    // Also while it slides onto the screen (an overlay coming in, a page turning).
    auto* menuItem = dynamic_cast<MenuItem*>(focused_);
    // Focused nodes that are not menu items have nothing to activate here; they answer a press
    // through their handler.
    if (menuItem && menuItem->isEnabled() && menuItem->isVisibleInTree()) menuItem->activate();
}

bool FocusGroup::touchBegan(Touch* touch) {
    if (!takesCommands()) return false;
    for (const Item& item : items_) {
        if (canFocus(item.node) && screenRect(item.node).containsPoint(touch->getLocation())) {
            setFocus(item.node);
            break;
        }
    }
    // False even after a hit: claiming the touch would keep it from the menu.
    return false;
}

void FocusGroup::onEnter() {
    Node::onEnter();
    TouchDispatcher::getInstance().addNavigationListener(this);
    TouchDispatcher::getInstance().addClaimingListener(this, kTouchPriority);
    traceFocus();
}

void FocusGroup::onExit() {
    TouchDispatcher::getInstance().removeNavigationListener(this);
    TouchDispatcher::getInstance().removeClaimingListener(this);
    Node::onExit();
}

float FocusGroup::reachAround(const Node* item) const {
    const Rect r = screenRect(item);
    const Size& screen = Director::getInstance().getWinSize();
    float reach =
        std::min({kFrameReach, r.getMinX() - kClearance, r.getMinY() - kClearance,
                  screen.width - r.getMaxX() - kClearance, screen.height - r.getMaxY() - kClearance});
    for (const Item& other : items_) {
        if (other.node == item || !canFocus(other.node)) continue;
        const Rect o = screenRect(other.node);
        // The gap on each axis, negative where the two rectangles overlap on it.
        const float dx = std::max(o.getMinX() - r.getMaxX(), r.getMinX() - o.getMaxX());
        const float dy = std::max(o.getMinY() - r.getMaxY(), r.getMinY() - o.getMaxY());
        // The frame grown around r meets o only once it has crossed both gaps.
        reach = std::min(reach, std::max(dx, dy) - kClearance);
    }
    // Held at 7 or more, so in tight places the frame overlaps its neighbour rather than
    // vanishing. A neighbour 12 points to the right in the same row gives dx = 12 and a negative
    // dy, so the reach is 12 - 1 = 11.
    return std::max(std::floor(reach), kLeastReach);
}

// The outer edge of what draw paints around the item, glow included, since both take their size
// from reachAround.
Rect FocusGroup::frameRect(const Node* item) const {
    const Rect r = screenRect(item);
    const float reach = reachAround(item);
    return Rect(r.getMinX() - reach, r.getMinY() - reach, r.size.width + 2 * reach,
                r.size.height + 2 * reach);
}

std::vector<Node*> FocusGroup::getItems() const {
    std::vector<Node*> nodes;
    for (const Item& item : items_) nodes.push_back(item.node);
    return nodes;
}

// The passed transform goes unused because screenRect already gives world coordinates; the group's
// own position does not shift the frame.
void FocusGroup::draw(Renderer& renderer, const AffineTransform&) {
    if (!takesCommands() || !canFocus(focused_)) return;
    const Rect r = screenRect(focused_);
    const double phase =
        std::fmod(double(Director::getInstance().getFrameCount()), kGlowPeriod) / kGlowPeriod;
    // Swings from 130 at the start of a period down to 70 halfway through, at step 45.
    const auto glowAlpha = uint8_t(70 + 60 * (0.5 + 0.5 * std::cos(phase * 2 * 3.14159265358979)));
    const float reach = reachAround(focused_);
    const float glow = std::max(0.0f, reach - kInnerReach);
    // A shortage is taken from the gap first, then from the band. With reach 8, 4 points are
    // missing: the gap gives 3 and becomes 1, the last one leaves a band of 3, and 1 + 3 + 2 * 2 =
    // 8.
    float missing = std::max(0.0f, kInnerReach - reach);
    const float gap = kFrameGap - std::min(missing, kFrameGap - kLeastGap);
    missing -= kFrameGap - gap;
    const float band = kBand - std::min(missing, kBand - kLeastBand);
    if (glow > 0)
        fillBand(renderer, r, gap + band + 2 * kOutline, glow,
                 Color4B(kBandColour.r, kBandColour.g, kBandColour.b, glowAlpha));
    fillBand(renderer, r, gap + band + kOutline, kOutline, kOutlineColour);
    fillBand(renderer, r, gap + kOutline, band, kBandColour);
    fillBand(renderer, r, gap, kOutline, kOutlineColour);
}

}  // namespace eng
