/*
 * Builds the scene tree: nodes with a z-ordered child list, a transform, and an enter and exit
 * cycle passed down to the children. A parent owns its children through retain and release, while
 * parent_ is a plain back pointer cleared on removal. Adding under a running parent enters the
 * child at once; removal runs its exit, then an optional cleanup, then the release. Timers and
 * actions are kept by the Director's scheduler and action manager under the node's address, so the
 * destructor must clear them. Drawing walks the same tree, joining each transform to its parent's.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace eng {
namespace {
size_t liveNodes = 0;
// Nodes paused now: while there are none, nothing walks up the tree to ask.
size_t pausedNodes = 0;
// Stamps children as they are added, so equal z keeps the order of adding.
unsigned long long nextOrderOfArrival = 0;

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

Scheduler& scheduler() {
    return Director::getInstance().getScheduler();
}
ActionManager& actionManager() {
    return Director::getInstance().getActionManager();
}
}  // namespace

Node* Node::create() {
    auto* node = new Node();
    return autoreleasedIfInitialized(node, node->init());
}

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // Safety net: nothing may call into a node once it is gone.
    scheduler().unscheduleAll(this);
    actionManager().removeAllActionsFromTarget(this);
    // Takes a node that dies paused out of pausedNodes, which would otherwise stay above zero for
    // good.
    setPaused(false);
    for (Node* child : children_) {
        // A child with another owner lives on, so it must not keep a pointer to this node.
        child->parent_ = nullptr;
        child->release();
    }
    --liveNodes;
}

bool Node::init() {
    return true;
}

size_t Node::liveCount() {
    return liveNodes;
}

// --- tree ----------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Keeps the z order and tag the child already has. Null is passed on to the last overload,
    // which warns.
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : -1);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        ENG_LOG_WARN("addChild: no child to add");
        return;
    }
    // A child sits in one list at a time; it has to be removed from its old parent first.
    if (child->parent_) {
        ENG_LOG_WARN("addChild: the node already has a parent");
        return;
    }
    child->retain();
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, zOrder);
    // Entering comes after the child is linked, so its onEnter can already reach its ancestors.
    // Under a parent that is not running, the child waits for the parent's onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = ++nextOrderOfArrival;
    children_.push_back(child);
    childrenDirty_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

// The child stays linked through onExit and cleanup, so both can still reach its parent.
void Node::detachChild(Node* child, bool cleanup) {
    // Keep the child alive through its exit, even when this was its last owner.
    child->retain();
    if (child->running_) child->onExit();
    // Without cleanup the subtree's timers and actions stay registered, for a node that is to be
    // added again.
    if (cleanup) child->cleanupSubtree();
    // Looked up only now, because the exit or cleanup may have changed the list or removed the
    // child already. Then only the extra retain above is undone.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // A copy, since removeChild erases from children_ during the walk.
    std::vector<Node*> old = children_;
    for (Node* child : old) removeChild(child, cleanup);
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // With several equal tags, the first in drawing order is returned.
    for (Node* child : getChildren())
        if (child->tag_ == tag) return child;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    // std::sort does not keep equal elements in place, so the arrival stamp settles equal z.
    // Sorting waits until the list is read, so adding many children costs one sort.
    std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
        if (l->zOrder_ != r->zOrder_) return l->zOrder_ < r->zOrder_;
        return l->orderOfArrival_ < r->orderOfArrival_;
    });
    childrenDirty_ = false;
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // A new stamp puts the child above its siblings of equal z, even when its z does not change.
    child->orderOfArrival_ = ++nextOrderOfArrival;
    childrenDirty_ = true;
}

// --- properties -----------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
}
void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
}
void Node::setContentSize(const Size& size) {
    contentSize_ = size;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::setNodeScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
}
void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
}
void Node::setVisible(bool visible) {
    visible_ = visible;
}
void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
}
void Node::setColor(const Color3B& color) {
    color_ = color;
}

// --- geometry -------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    float radians = rotation_ * kDegreesToRadians;
    float cosR = std::cos(radians);
    float sinR = std::sin(radians);
    AffineTransform t;
    // Scale first, then turn clockwise (y points up).
    t.a = cosR * scaleX_;
    // At 90 degrees and scale 1, b is -1 and c is 1, so the point (1, 0) goes to (0, -1): a
    // clockwise turn.
    t.b = -sinR * scaleX_;
    t.c = sinR * scaleY_;
    t.d = cosR * scaleY_;
    Vec2 anchorPoints(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    Vec2 origin = ignoreAnchor_ ? position_ + anchorPoints : position_;
    // Places the anchor on origin, which makes it the fixed point of scale and rotation. Size 100
    // x 40, anchor (0.5, 0.5), scale 2 and position (200, 100) give tx = 200 - 100 = 100 and ty =
    // 100 - 40 = 60.
    t.tx = origin.x - (t.a * anchorPoints.x + t.c * anchorPoints.y);
    t.ty = origin.y - (t.b * anchorPoints.x + t.d * anchorPoints.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each parent goes on the left, so the node's own transform applies first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Rect Node::getBoundingBox() const {
    return transformRect(nodeToParentTransform(), Rect(0, 0, contentSize_.width, contentSize_.height));
}

// The upright rectangle around the four moved corners. A 100 x 20 box turned by 90 degrees comes
// out as 20 x 100. Taking minimum and maximum also keeps the size positive under a negative scale.
Rect Node::transformRect(const AffineTransform& t, const Rect& rect) {
    const Vec2 corners[4] = {
        t.apply(Vec2(rect.getMinX(), rect.getMinY())), t.apply(Vec2(rect.getMaxX(), rect.getMinY())),
        t.apply(Vec2(rect.getMaxX(), rect.getMaxY())), t.apply(Vec2(rect.getMinX(), rect.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return nodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return nodeToWorldTransform().inverse().apply(world);
}

void Node::fitToScreen() {
    // The position now places the lower left corner, while the centre anchor remains the pivot for
    // scale and rotation.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance().getWinSize());
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// --- life cycle -----------------------------------------------------------------------

void Node::onEnter() {
    // Running first, so children added by a sibling's onEnter enter at once.
    running_ = true;
    // This node's timers and actions resume before its children enter.
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
    forEachChildSafely([](Node* child) {
        // A child removed and added again during this walk has already entered through addChild
        // and must not enter twice.
        if (!child->running_) {
            child->onEnter();
            child->onEnterTransitionDidFinish();
        }
    });
}

void Node::onEnterTransitionDidFinish() {}

void Node::setPaused(bool paused) {
    // Setting the same value again must not count twice: pausedNodes holds one for each paused
    // node.
    if (paused == paused_) return;
    paused_ = paused;
    if (paused)
        ++pausedNodes;
    else
        --pausedNodes;
}

bool Node::isPausedInTree() const {
    if (pausedNodes == 0) return false;
    // A pause on an ancestor holds for the whole subtree below it.
    for (const Node* node = this; node; node = node->parent_)
        if (node->paused_) return true;
    return false;
}

void Node::onExit() {
    // Cleared first, so a child added during the exit does not enter a tree that is leaving.
    running_ = false;
    forEachChildSafely([](Node* child) {
        if (child->running_) child->onExit();
    });
}

// Children added during the walk are not in the copy and are not visited; onEnter relies on
// addChild to enter those.
void Node::forEachChildSafely(void (*visitChild)(Node*)) {
    // Callbacks may add or remove children: walk a retained copy, skip what has left.
    std::vector<Node*> snapshot = getChildren();
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot)
        if (child->parent_ == this) visitChild(child);
    for (Node* child : snapshot) child->release();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
}

void Node::cleanupSubtree() {
    // Overridden cleanups may drop the last other reference, so the node holds itself until its
    // children are done.
    retain();
    cleanup();
    forEachChildSafely([](Node* child) { child->cleanupSubtree(); });
    release();
}

// --- actions --------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        ENG_LOG_WARN("runAction: no action to run");
        return nullptr;
    }
    actionManager().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    actionManager().removeAction(action);
}
size_t Node::getNumberOfRunningActions() const {
    return actionManager().numberOfRunningActionsInTarget(this);
}

// --- timers ---------------------------------------------------------------------------

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(this);
}
void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}
void Node::update(float) {}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    scheduler().schedule(this, selector, interval, repeat, delay);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    schedule(selector, 0, 0, delay);
}
void Node::unschedule(SEL_SCHEDULE selector) {
    scheduler().unschedule(this, selector);
}
bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return scheduler().isScheduled(this, selector);
}
void Node::unscheduleAllSelectors() {
    scheduler().unscheduleAll(this);
}

// --- drawing --------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Hiding a node hides its whole subtree, since the children are reached only from here.
    if (!visible_) return;
    AffineTransform toWorld = parentToWorld.concat(nodeToParentTransform());
    const std::vector<Node*>& children = getChildren();
    size_t i = 0;
    // Children with negative z are drawn behind this node, the rest in front. This walks the live
    // list, not a copy, so drawing must not add or remove children.
    for (; i < children.size() && children[i]->zOrder_ < 0; ++i) children[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children.size(); ++i) children[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace eng
