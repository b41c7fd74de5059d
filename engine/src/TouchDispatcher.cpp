/*
 * Collects touch and navigation input in a queue and hands it to listeners when dispatch() runs. A
 * new touch is offered to the claiming listeners first; once one takes it, the rest of that touch
 * goes to the claimer alone, while unclaimed touches go to all plain listeners. Two views of what
 * is pressed exist side by side: queuedDown follows the input as queued, touches follows it as
 * delivered. Listeners added or removed by a callback are settled at the end of the dispatch, and
 * events queued by a callback wait for the next one.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NavigationRepeat.h"
#include "engine/Touch.h"

namespace eng {
namespace {

// Navigation is a single command, while HeldNavigation may repeat until NavigationLetGo arrives
// for the same source.
enum class Phase { Began, Moved, Ended, Cancelled, Navigation, HeldNavigation, NavigationLetGo };

// The phase decides which fields count: location matters for Began, Moved and Ended, command for
// the two navigation phases that carry one.
struct RawEvent {
    Phase phase;
    int sourceId;
    Vec2 location;
    NavCommand command = NavCommand::Back;
};

// Listeners of one kind, served by priority (higher first), equal priority newest first.
// While a dispatch walks the list, removals only mark entries and additions wait, so the
// change takes effect once the dispatch is over (settle()).
template <class L>
class ListenerList {
public:
    void add(L* listener, int priority, bool dispatching) {
        if (!listener || contains(listener)) return;
        // An entry flagged earlier in the same dispatch does not count as contained, so a listener
        // can be removed and added again; settle() then drops the old entry and inserts the new
        // one.
        if (dispatching)
            waiting_.push_back({listener, priority, false});
        else
            insert(listener, priority);
    }
    void remove(const L* listener, bool dispatching) {
        for (Entry& e : entries_)
            if (e.listener == listener) e.removed = true;
        // Nothing walks the waiting list during a dispatch, so its entries can be erased at once.
        waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(),
                                      [listener](const Entry& e) { return e.listener == listener; }),
                       waiting_.end());
        if (!dispatching) settle();
    }
    bool contains(const L* listener) const {
        auto matches = [listener](const Entry& e) { return e.listener == listener && !e.removed; };
        return std::any_of(entries_.begin(), entries_.end(), matches) ||
               std::any_of(waiting_.begin(), waiting_.end(), matches);
    }
    void settle() {
        entries_.erase(
            std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
            entries_.end());
        std::vector<Entry> waiting;
        waiting.swap(waiting_);
        // Inserted in the order they were added, which puts the latest first among equal
        // priorities.
        for (const Entry& e : waiting) insert(e.listener, e.priority);
    }
    void clear() {
        entries_.clear();
        waiting_.clear();
    }
    // Calls visit(listener) on each live listener in serving order until it returns true;
    // returns whether one did.
    template <class F>
    bool serve(F visit) const {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (!entries_[i].removed && visit(entries_[i].listener)) return true;
        return false;
    }

private:
    struct Entry {
        // Not owned: a listener has to be removed before it is destroyed.
        L* listener;
        int priority;
        bool removed;
    };
    // Goes in before the first entry of equal or lower priority. With 5, 3, 3, 1 in the list, a
    // new 3 lands at index 1, ahead of the older ones.
    void insert(L* listener, int priority) {
        auto at = std::find_if(entries_.begin(), entries_.end(),
                               [priority](const Entry& e) { return e.priority <= priority; });
        entries_.insert(at, Entry{listener, priority, false});
    }
    std::vector<Entry> entries_;
    std::vector<Entry> waiting_;
};

}  // namespace

struct TouchDispatcher::Impl {
    ListenerList<TouchListener> listeners;
    ListenerList<ClaimingTouchListener> claimers;
    ListenerList<BackKeyListener> backKeys;
    ListenerList<NavigationListener> navigators;
    // Set while callbacks may run. It makes the lists defer their changes and turns a nested
    // dispatch() into a no-op.
    bool dispatching = false;

    std::vector<RawEvent> queue;
    std::set<int> queuedDown;                               // sources down once the queue is delivered
    std::map<int, Touch*> touches;                          // source -> its touch, retained
    std::map<const Touch*, ClaimingTouchListener*> claims;  // claimed touches, by claimer
    int nextTouchId = 1;
    NavigationRepeat repeat;

    void deliver(const RawEvent& event);
    bool navigate(NavCommand command);
    void began(int sourceId, const Vec2& location);
    void moved(Touch* touch);
    void finished(int sourceId, Touch* touch, bool cancelled);
    void deliverToListeners(Phase phase, Touch* touch);
};

TouchDispatcher& TouchDispatcher::getInstance() {
    // Never destroyed: layers unregister in their destructors, whenever those run.
    static TouchDispatcher* dispatcher = new TouchDispatcher();
    return *dispatcher;
}

TouchDispatcher::TouchDispatcher() : impl_(new Impl()) {}

TouchDispatcher::~TouchDispatcher() {
    delete impl_;
}

void TouchDispatcher::addListener(TouchListener* listener, int priority) {
    impl_->listeners.add(listener, priority, impl_->dispatching);
}

void TouchDispatcher::addClaimingListener(ClaimingTouchListener* listener, int priority) {
    impl_->claimers.add(listener, priority, impl_->dispatching);
}

void TouchDispatcher::addBackKeyListener(BackKeyListener* listener) {
    impl_->backKeys.add(listener, 0, impl_->dispatching);
}

// All navigation listeners share priority 0, so the newest is asked first and can keep a command
// from the older ones.
void TouchDispatcher::addNavigationListener(NavigationListener* listener) {
    impl_->navigators.add(listener, 0, impl_->dispatching);
}

void TouchDispatcher::removeNavigationListener(NavigationListener* listener) {
    impl_->navigators.remove(listener, impl_->dispatching);
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    impl_->listeners.remove(listener, impl_->dispatching);
}

// A claim is set to null and not erased, because moved() and finished() take a touch without a
// claim for an unclaimed one and would pass it to the plain listeners.
void TouchDispatcher::removeClaimingListener(ClaimingTouchListener* listener) {
    impl_->claimers.remove(listener, impl_->dispatching);
    // Touches it claimed stay swallowed until they end, but reach nobody.
    for (auto& claim : impl_->claims)
        if (claim.second == listener) claim.second = nullptr;
}

void TouchDispatcher::removeBackKeyListener(BackKeyListener* listener) {
    impl_->backKeys.remove(listener, impl_->dispatching);
}

// A press is queued even if the source is already down; began() then cancels the older touch.
void TouchDispatcher::queueBegan(int sourceId, const Vec2& location) {
    impl_->queue.push_back({Phase::Began, sourceId, location});
    impl_->queuedDown.insert(sourceId);
}

void TouchDispatcher::queueMoved(int sourceId, const Vec2& location) {
    // Judged by the queue, not by delivered touches: a move right after a press in the same step
    // passes, and one after the queued release is dropped.
    if (!isDown(sourceId)) return;
    impl_->queue.push_back({Phase::Moved, sourceId, location});
}

void TouchDispatcher::queueEnded(int sourceId, const Vec2& location) {
    if (!isDown(sourceId)) return;
    impl_->queue.push_back({Phase::Ended, sourceId, location});
    impl_->queuedDown.erase(sourceId);
}

void TouchDispatcher::queueCancelled(int sourceId) {
    if (!isDown(sourceId)) return;
    impl_->queue.push_back({Phase::Cancelled, sourceId, Vec2()});
    impl_->queuedDown.erase(sourceId);
}

void TouchDispatcher::queueCancelAll() {
    // A copy, because queueCancelled() erases from queuedDown during the loop.
    std::set<int> down = impl_->queuedDown;
    for (int sourceId : down) queueCancelled(sourceId);
}

void TouchDispatcher::queueBackKey() {
    queueNavigation(NavCommand::Back);
}

void TouchDispatcher::queueNavigation(NavCommand command) {
    impl_->queue.push_back({Phase::Navigation, 0, Vec2(), command});
}

void TouchDispatcher::queueHeldNavigation(int sourceId, NavCommand direction) {
    impl_->queue.push_back({Phase::HeldNavigation, sourceId, Vec2(), direction});
}

void TouchDispatcher::queueNavigationLetGo(int sourceId) {
    impl_->queue.push_back({Phase::NavigationLetGo, sourceId, Vec2()});
}

bool TouchDispatcher::isDown(int sourceId) const {
    return impl_->queuedDown.count(sourceId) != 0;
}

void TouchDispatcher::dispatch() {
    if (impl_->dispatching) return;
    std::vector<RawEvent> events;
    // Swapped out so that callbacks can queue events without disturbing the loop; those wait for
    // the next dispatch.
    events.swap(impl_->queue);
    impl_->dispatching = true;
    for (const RawEvent& event : events) impl_->deliver(event);
    // Repeats advance after the queued events, so a key let go in this step no longer repeats. A
    // repeat that no listener takes is ended.
    for (const auto& [source, direction] : impl_->repeat.advance(Director::kStep))
        if (!impl_->navigate(direction)) impl_->repeat.letGo(source);
    impl_->dispatching = false;
    impl_->listeners.settle();
    impl_->claimers.settle();
    impl_->backKeys.settle();
    impl_->navigators.settle();
}

bool TouchDispatcher::Impl::navigate(NavCommand command) {
    return navigators.serve([command](NavigationListener* l) { return l->navigate(command); });
}

void TouchDispatcher::Impl::deliver(const RawEvent& event) {
    if (event.phase == Phase::Navigation) {
        // Only an untaken Back goes on to the back key listeners; any other untaken command is
        // dropped.
        if (navigate(event.command) || event.command != NavCommand::Back) return;
        // Returning false keeps the walk going, so each back key listener is told.
        backKeys.serve([](BackKeyListener* l) {
            l->keyBackClicked();
            return false;
        });
        return;
    }
    if (event.phase == Phase::HeldNavigation) {
        // Only a move a menu took repeats: a walking key held into an overlay stays still there.
        if (navigate(event.command))
            repeat.hold(event.sourceId, event.command);
        else
            repeat.letGo(event.sourceId);
        return;
    }
    if (event.phase == Phase::NavigationLetGo) {
        repeat.letGo(event.sourceId);
        return;
    }
    if (event.phase == Phase::Began) {
        began(event.sourceId, event.location);
        return;
    }
    auto it = touches.find(event.sourceId);
    if (it == touches.end()) return;
    Touch* touch = it->second;
    // Handled before moveTo() because a cancel carries no real position; the touch keeps its last
    // one.
    if (event.phase == Phase::Cancelled) {
        finished(event.sourceId, touch, true);
        return;
    }
    // Applies to a release too, so listeners see where the touch ended.
    touch->moveTo(event.location);
    if (event.phase == Phase::Moved)
        moved(touch);
    else
        finished(event.sourceId, touch, false);
}

void TouchDispatcher::Impl::began(int sourceId, const Vec2& location) {
    // A source pressed again without a release: its old touch is cancelled first.
    auto old = touches.find(sourceId);
    if (old != touches.end()) finished(sourceId, old->second, true);

    Touch* touch = Touch::create(nextTouchId++, location);
    // This reference lasts until finished() or reset() releases it, which keeps the touch valid
    // across dispatches.
    touch->retain();
    touches[sourceId] = touch;
    ClaimingTouchListener* claimer = nullptr;
    // The walk stops at the first listener that accepts, so those of lower priority are not asked.
    claimers.serve([&](ClaimingTouchListener* l) {
        if (!l->touchBegan(touch)) return false;
        claimer = l;
        return true;
    });
    if (claimer) {
        claims[touch] = claimer;
        // The claimer may have been removed by its own touchBegan.
        if (!claimers.contains(claimer)) claims[touch] = nullptr;
        return;
    }
    deliverToListeners(Phase::Began, touch);
}

void TouchDispatcher::Impl::moved(Touch* touch) {
    auto claim = claims.find(touch);
    // No claim means the plain listeners get the move; a null claimer means the touch is
    // swallowed.
    if (claim == claims.end())
        deliverToListeners(Phase::Moved, touch);
    else if (claim->second)
        claim->second->touchMoved(touch);
}

void TouchDispatcher::Impl::finished(int sourceId, Touch* touch, bool cancelled) {
    // Both map entries go before the callback runs, so code it calls no longer finds this touch.
    // The release comes last, since the callback still uses the touch.
    touches.erase(sourceId);
    auto claim = claims.find(touch);
    if (claim == claims.end()) {
        deliverToListeners(cancelled ? Phase::Cancelled : Phase::Ended, touch);
    } else {
        // Read out first, as erasing the claim invalidates the iterator.
        ClaimingTouchListener* claimer = claim->second;
        claims.erase(claim);
        if (claimer && cancelled)
            claimer->touchCancelled(touch);
        else if (claimer)
            claimer->touchEnded(touch);
    }
    touch->release();
}

void TouchDispatcher::Impl::deliverToListeners(Phase phase, Touch* touch) {
    // Each event is delivered on its own, so the set holds exactly one touch.
    const TouchSet set{touch};
    listeners.serve([&](TouchListener* l) {
        switch (phase) {
            case Phase::Began:
                l->touchesBegan(set);
                break;
            case Phase::Moved:
                l->touchesMoved(set);
                break;
            case Phase::Ended:
                l->touchesEnded(set);
                break;
            // Only Cancelled gets here: callers pass no navigation phase.
            default:
                l->touchesCancelled(set);
                break;
        }
        // Plain listeners do not consume touches, so the walk goes on to the next.
        return false;
    });
}

void TouchDispatcher::reset() {
    // Gives back the references taken in began(). No cancel callbacks are sent, so listeners are
    // not told that their touches are gone.
    for (auto& entry : impl_->touches) entry.second->release();
    impl_->touches.clear();
    impl_->claims.clear();
    impl_->queue.clear();
    impl_->queuedDown.clear();
    impl_->repeat.clear();
    impl_->listeners.clear();
    impl_->claimers.clear();
    impl_->backKeys.clear();
    impl_->navigators.clear();
}

}  // namespace eng
