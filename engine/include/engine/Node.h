#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class Action;
class Renderer;

// A node of the scene tree. Position is the anchor point's place in the parent's space,
// where the parent's space has its origin at the parent's lower-left content corner,
// whatever the parent's anchor. Scenes, layers and menus ignore their anchor (their
// position is their lower-left corner); sprites and labels are centred by default.
class Node : public Ref {
public:
    static Node* create();
    ~Node() override;

    // --- tree -------------------------------------------------------------------
    // Adding to a running parent enters the child at once. Equal z keeps insertion order.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Removal with clean-up stops the actions and timers of the child and its descendants.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    // Children in draw order: ascending z, then insertion order.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void reorderChild(Node* child, int zOrder);

    // --- properties ---------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    // Normalised anchor: (0, 0) lower left, (0.5, 0.5) centre.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    // When set, the anchor does not move the node (scenes, layers, menus).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    // Clockwise degrees; drawing only.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // Negative scale mirrors. setNodeScale sets both axes (named apart from setScale so
    // game classes may declare their own setScale overloads without hiding it).
    void setNodeScale(float scale);
    virtual void setScale(float scale) { setNodeScale(scale); }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; meaningful as "the scale" when both axes agree.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Hidden nodes and their subtrees are not drawn; everything else about them goes on.
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // Whether this node and every ancestor are visible (what can be seen and tapped).
    bool isVisibleInTree() const;

    // 0..255, applies to this node's own drawing only (not cascaded).
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }

    // Starts at -1 on every node.
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    int getZOrder() const { return zOrder_; }

    // Free pointer slot for callers; not retained.
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // --- geometry -----------------------------------------------------------------
    // Axis-aligned box in the parent's space after anchor, scale (normalised when
    // negative) and rotation.
    Rect getBoundingBox() const;
    // Transforms from this node's local space (origin at the lower-left content corner).
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    // The axis-aligned box around rect after transform t.
    static Rect transformRect(const AffineTransform& t, const Rect& rect);

    // --- life cycle ----------------------------------------------------------------
    // Called when the node joins a running scene; overriders call the base.
    virtual void onEnter();
    // Called right after onEnter (there are no transitions).
    virtual void onEnterTransitionDidFinish();
    // Called when the node leaves the running scene; overriders call the base.
    virtual void onExit();
    // Stops every action and timer of this node (not of its children).
    virtual void cleanup();
    // cleanup() on this node and every descendant: what removal with clean-up does.
    void cleanupSubtree();
    bool isRunning() const { return running_; }
    // A paused node's per-frame update, timers and actions, and those of its whole subtree,
    // stop counting; resumed, they go on where they were (a pause panel over a stage).
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    // Whether this node or an ancestor is paused.
    bool isPausedInTree() const;
    // Whether its updates, timers and actions run now: running and not paused.
    bool isTicking() const { return running_ && !isPausedInTree(); }

    // --- actions ---------------------------------------------------------------------
    // Runs an action on this node; several may run at once. Returns the action.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    size_t getNumberOfRunningActions() const;

    // --- timers ----------------------------------------------------------------------
    // Per-frame update(dt), called in scheduling order while the node runs.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // A timer keyed by (this, selector). Scheduling a key that is already scheduled
    // neither duplicates nor restarts it. repeat = number of extra firings (kRepeatForever
    // for no end); interval 0 fires every frame. Timers count only while the node runs.
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    void schedule(SEL_SCHEDULE selector, float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0);
    // Fires once after delay seconds, then is gone (and may be scheduled again).
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    // Every timer and the per-frame update of this node.
    void unscheduleAllSelectors();

    // --- drawing ------------------------------------------------------------------------
    // Draws this node and its subtree; negative-z children before the node's own image.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // The node's own image, in local space; the base draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& toWorld);

    // Nodes alive in the process, for leak checks in tests.
    static size_t liveCount();

protected:
    Node();
    // Second-phase initialisation used by create(); returns false on failure.
    virtual bool init();
    // Scenes, layers and menus: the design size, placed by the lower-left corner.
    void fitToScreen();

private:
    void insertChild(Node* child, int zOrder);
    void sortChildrenIfNeeded() const;
    void detachChild(Node* child, bool cleanup);
    // Calls visitChild on each child present when the walk starts and still a child when reached.
    void forEachChildSafely(void (*visitChild)(Node*));

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenDirty_ = false;
    unsigned long long orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    uint8_t opacity_ = 255;
    Color3B color_;
    int tag_ = -1;
    int zOrder_ = 0;
    void* userData_ = nullptr;
    bool running_ = false;
    bool paused_ = false;
};

// Defines the static create() of a class with a bool init(): construct, init, autorelease;
// delete and return null when init fails.
#define ENG_CREATE(Type)                                                 \
    static Type* create() {                                              \
        Type* object = new Type();                                       \
        return ::eng::autoreleasedIfInitialized(object, object->init()); \
    }

}  // namespace eng
