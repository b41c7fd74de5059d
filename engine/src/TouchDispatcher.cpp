#include "engine/Touch.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/Log.h"

namespace eng {
namespace {

enum class Phase { Began, Moved, Ended, Cancelled, BackKey };

struct RawEvent {
    Phase phase;
    int sourceId;
    Vec2 location;
};

// A registered listener. Entries stay in place while a dispatch walks them; removal only
// marks them, and the list is tidied once the dispatch is over.
template <class L>
struct Registration {
    L* listener;
    int priority;
    bool removed;
};

// Listeners of one kind, served by priority (higher first), equal priority newest first.
template <class L>
class ListenerList {
public:
    void add(L* listener, int priority) {
        auto at = std::find_if(entries_.begin(), entries_.end(), [priority](const Registration<L>& r) {
            return r.priority <= priority;
        });
        entries_.insert(at, Registration<L>{listener, priority, false});
    }
    bool contains(const L* listener) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [listener](const Registration<L>& r) { return r.listener == listener && !r.removed; });
    }
    void remove(const L* listener) {
        for (Registration<L>& r : entries_)
            if (r.listener == listener) r.removed = true;
    }
    void tidy() {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const Registration<L>& r) { return r.removed; }),
                       entries_.end());
    }
    void clear() { entries_.clear(); }
    // Calls visit(listener) on each live listener in serving order until it returns true;
    // returns whether one did.
    template <class F>
    bool serve(F visit) const {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (!entries_[i].removed && visit(entries_[i].listener)) return true;
        return false;
    }

private:
    std::vector<Registration<L>> entries_;
};

// A registration change asked for during a dispatch, applied after it.
struct PendingAdd {
    TouchListener* listener;
    ClaimingTouchListener* claimer;
    BackKeyListener* backKey;
    int priority;
};

}  // namespace

struct TouchDispatcher::Impl {
    ListenerList<TouchListener> listeners;
    ListenerList<ClaimingTouchListener> claimers;
    ListenerList<BackKeyListener> backKeys;
    std::vector<PendingAdd> pending;
    bool dispatching = false;

    std::vector<RawEvent> queue;
    std::set<int> queuedDown;                             // sources down once the queue is delivered
    std::map<int, Touch*> touches;                        // source -> its touch, retained
    std::map<const Touch*, ClaimingTouchListener*> claims;  // claimed touches, by claimer
    int nextTouchId = 1;

    void deliver(const RawEvent& event);
    void began(int sourceId, const Vec2& location);
    void moved(Touch* touch);
    void finished(int sourceId, Touch* touch, bool cancelled);
    void deliverToListeners(Phase phase, Touch* touch);
    void applyPending();
    void cancelPending(const void* listener);
};

TouchDispatcher& TouchDispatcher::getInstance() {
    // Never destroyed: layers unregister in their destructors, whenever those run.
    static TouchDispatcher* dispatcher = new TouchDispatcher();
    return *dispatcher;
}

TouchDispatcher::TouchDispatcher() : impl_(new Impl()) {}

TouchDispatcher::~TouchDispatcher() { delete impl_; }

void TouchDispatcher::addListener(TouchListener* listener, int priority) {
    if (!listener || impl_->listeners.contains(listener)) return;
    if (impl_->dispatching)
        impl_->pending.push_back({listener, nullptr, nullptr, priority});
    else
        impl_->listeners.add(listener, priority);
}

void TouchDispatcher::addClaimingListener(ClaimingTouchListener* listener, int priority) {
    if (!listener || impl_->claimers.contains(listener)) return;
    if (impl_->dispatching)
        impl_->pending.push_back({nullptr, listener, nullptr, priority});
    else
        impl_->claimers.add(listener, priority);
}

void TouchDispatcher::addBackKeyListener(BackKeyListener* listener) {
    if (!listener || impl_->backKeys.contains(listener)) return;
    if (impl_->dispatching)
        impl_->pending.push_back({nullptr, nullptr, listener, 0});
    else
        impl_->backKeys.add(listener, 0);
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    impl_->listeners.remove(listener);
    impl_->cancelPending(listener);
    if (!impl_->dispatching) impl_->listeners.tidy();
}

void TouchDispatcher::removeClaimingListener(ClaimingTouchListener* listener) {
    impl_->claimers.remove(listener);
    impl_->cancelPending(listener);
    // Touches it claimed stay swallowed until they end, but reach nobody.
    for (auto& claim : impl_->claims)
        if (claim.second == listener) claim.second = nullptr;
    if (!impl_->dispatching) impl_->claimers.tidy();
}

void TouchDispatcher::removeBackKeyListener(BackKeyListener* listener) {
    impl_->backKeys.remove(listener);
    impl_->cancelPending(listener);
    if (!impl_->dispatching) impl_->backKeys.tidy();
}

void TouchDispatcher::Impl::cancelPending(const void* listener) {
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [listener](const PendingAdd& p) {
                                     return p.listener == listener || p.claimer == listener ||
                                            p.backKey == listener;
                                 }),
                  pending.end());
}

void TouchDispatcher::queueBegan(int sourceId, const Vec2& location) {
    impl_->queue.push_back({Phase::Began, sourceId, location});
    impl_->queuedDown.insert(sourceId);
}

void TouchDispatcher::queueMoved(int sourceId, const Vec2& location) {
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
    std::set<int> down = impl_->queuedDown;
    for (int sourceId : down) queueCancelled(sourceId);
}

void TouchDispatcher::queueBackKey() { impl_->queue.push_back({Phase::BackKey, 0, Vec2()}); }

bool TouchDispatcher::isDown(int sourceId) const { return impl_->queuedDown.count(sourceId) != 0; }

void TouchDispatcher::dispatch() {
    if (impl_->dispatching) return;
    std::vector<RawEvent> events;
    events.swap(impl_->queue);
    impl_->dispatching = true;
    for (const RawEvent& event : events) impl_->deliver(event);
    impl_->dispatching = false;
    impl_->listeners.tidy();
    impl_->claimers.tidy();
    impl_->backKeys.tidy();
    impl_->applyPending();
}

void TouchDispatcher::Impl::applyPending() {
    std::vector<PendingAdd> adds;
    adds.swap(pending);
    for (const PendingAdd& p : adds) {
        if (p.listener && !listeners.contains(p.listener)) listeners.add(p.listener, p.priority);
        if (p.claimer && !claimers.contains(p.claimer)) claimers.add(p.claimer, p.priority);
        if (p.backKey && !backKeys.contains(p.backKey)) backKeys.add(p.backKey, 0);
    }
}

void TouchDispatcher::Impl::deliver(const RawEvent& event) {
    if (event.phase == Phase::BackKey) {
        backKeys.serve([](BackKeyListener* l) {
            l->keyBackClicked();
            return false;
        });
        return;
    }
    if (event.phase == Phase::Began) {
        began(event.sourceId, event.location);
        return;
    }
    auto it = touches.find(event.sourceId);
    if (it == touches.end()) return;
    Touch* touch = it->second;
    if (event.phase == Phase::Cancelled) {
        finished(event.sourceId, touch, true);
        return;
    }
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
    touch->retain();
    touches[sourceId] = touch;
    ClaimingTouchListener* claimer = nullptr;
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
    if (claim == claims.end())
        deliverToListeners(Phase::Moved, touch);
    else if (claim->second)
        claim->second->touchMoved(touch);
}

void TouchDispatcher::Impl::finished(int sourceId, Touch* touch, bool cancelled) {
    touches.erase(sourceId);
    auto claim = claims.find(touch);
    if (claim == claims.end()) {
        deliverToListeners(cancelled ? Phase::Cancelled : Phase::Ended, touch);
    } else {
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
    const TouchSet set{touch};
    listeners.serve([&](TouchListener* l) {
        switch (phase) {
            case Phase::Began: l->touchesBegan(set); break;
            case Phase::Moved: l->touchesMoved(set); break;
            case Phase::Ended: l->touchesEnded(set); break;
            default: l->touchesCancelled(set); break;
        }
        return false;
    });
}

void TouchDispatcher::reset() {
    for (auto& entry : impl_->touches) entry.second->release();
    impl_->touches.clear();
    impl_->claims.clear();
    impl_->queue.clear();
    impl_->queuedDown.clear();
    impl_->pending.clear();
    impl_->listeners.clear();
    impl_->claimers.clear();
    impl_->backKeys.clear();
}

}  // namespace eng
