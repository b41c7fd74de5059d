#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

// One finger from began to ended. Locations are in design points, screen coordinates.
// Ids are never reused in a process, so a touch held in an array keeps its identity.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // Moves the touch; the old location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    Touch() = default;
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

using TouchSet = std::vector<Touch*>;

// Receives every touch that no menu claimed (multi-touch, never swallows).
class TouchListener {
public:
    virtual ~TouchListener() = default;
    virtual void touchesBegan(const TouchSet& /*touches*/) {}
    virtual void touchesMoved(const TouchSet& /*touches*/) {}
    virtual void touchesEnded(const TouchSet& /*touches*/) {}
    virtual void touchesCancelled(const TouchSet& /*touches*/) {}
};

// Claims single touches and swallows those it claims (menus). Served before every
// TouchListener.
class ClaimingTouchListener {
public:
    virtual ~ClaimingTouchListener() = default;
    // Return true to claim the touch: it then goes to this handler alone until it ends.
    virtual bool touchBegan(Touch* touch) = 0;
    virtual void touchMoved(Touch* /*touch*/) {}
    virtual void touchEnded(Touch* /*touch*/) {}
    virtual void touchCancelled(Touch* /*touch*/) {}
};

class BackKeyListener {
public:
    virtual ~BackKeyListener() = default;
    virtual void keyBackClicked() = 0;
};

// What the keyboard and a gamepad tell a screen's focus: move it, press what it is on, go back,
// pause (a stage's pause keys: P, the pad's Start).
enum class NavCommand { Up, Down, Left, Right, Press, Back, Pause };

class NavigationListener {
public:
    virtual ~NavigationListener() = default;
    // Return true to consume the command: no listener after this one sees it.
    virtual bool navigate(NavCommand command) = 0;
};

// Routes raw input to listeners. Raw events arrive with an input id of the source (mouse,
// finger, a key's synthetic touch) and are queued; dispatch() delivers the queue at the
// start of the frame. Registrations changed during a dispatch take effect after it; a
// removed listener receives nothing more.
class TouchDispatcher {
public:
    static TouchDispatcher& getInstance();

    // Higher priority is served first; equal priority: the most recently added first.
    void addListener(TouchListener* listener, int priority = 0);
    void addClaimingListener(ClaimingTouchListener* listener, int priority = 0);
    void removeListener(TouchListener* listener);
    void removeClaimingListener(ClaimingTouchListener* listener);
    void addBackKeyListener(BackKeyListener* listener);
    void removeBackKeyListener(BackKeyListener* listener);
    // Served newest first, until one consumes the command. The back key is offered to them
    // as NavCommand::Back first, and reaches the back-key listeners only when none consumed it.
    void addNavigationListener(NavigationListener* listener);
    void removeNavigationListener(NavigationListener* listener);

    // Raw input, in design points.
    void queueBegan(int sourceId, const Vec2& location);
    void queueMoved(int sourceId, const Vec2& location);
    void queueEnded(int sourceId, const Vec2& location);
    void queueCancelled(int sourceId);
    // Cancels every touch still down (focus loss, scene teardown in tests).
    void queueCancelAll();
    void queueBackKey();
    // A focus command (keyboard or gamepad); Back is the same as queueBackKey.
    void queueNavigation(NavCommand command);
    // A direction that source goes on holding: when a listener consumes it, it is delivered
    // again while held (NavigationRepeat), until one is not consumed or the source lets go.
    void queueHeldNavigation(int sourceId, NavCommand direction);
    void queueNavigationLetGo(int sourceId);
    // Whether a source currently has a touch down.
    bool isDown(int sourceId) const;

    // Delivers everything queued since the last call, then the held directions now due. The
    // director calls it first in every game step.
    void dispatch();
    // Drops every listener and pending event (tests).
    void reset();

private:
    TouchDispatcher();
    ~TouchDispatcher();
    struct Impl;
    Impl* impl_;
};

}  // namespace eng
