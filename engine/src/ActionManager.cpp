/*
 * Keeps a flat list of running actions with their targets and steps them once per update. Removing
 * an action stops and releases it at once but only marks its entry; the entry itself stays until
 * compact() runs at the end of update(), so indexes hold while an action adds or removes others. A
 * count of live entries per target lets the calls for a target without actions return early.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace eng {

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    action->retain();
    // An action still registered is taken out first, so it never has two live entries; the retain
    // above keeps it alive through that release.
    removeAction(action);
    // With frame_ at 10 the entry gets firstFrame 11, so update() passes over it until frame_
    // reaches 11.
    entries_.push_back({target, action, frame_ + 1, false});
    ++liveEntries_[target];
    action->startWithTarget(target);
}

void ActionManager::removeEntry(Entry& entry) {
    entry.removed = true;
    auto it = liveEntries_.find(entry.target);
    if (--it->second == 0) liveEntries_.erase(it);
    entry.action->stop();
    entry.action->release();
}

void ActionManager::removeAction(Action* action) {
    Node* target = action ? action->getTarget() : nullptr;
    if (target && !liveEntries_.count(target)) return;
    for (Entry& e : entries_)
        if (!e.removed && e.action == action) removeEntry(e);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!liveEntries_.count(target)) return;
    for (Entry& e : entries_)
        if (!e.removed && e.target == target) removeEntry(e);
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    auto it = liveEntries_.find(target);
    return it == liveEntries_.end() ? 0 : it->second;
}

void ActionManager::resumeTarget(Node* target) {
    if (!liveEntries_.count(target)) return;
    // The max only ever postpones: an entry due at a later frame keeps it.
    for (Entry& e : entries_)
        if (e.target == target) e.firstFrame = std::max(e.firstFrame, frame_ + 1);
}

void ActionManager::update(double dt) {
    // Actions added during the loop land beyond count and wait for a later update.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry e = entries_[i];
        if (e.removed || e.firstFrame > frame_ || !e.target->isTicking()) continue;
        // The step may remove the action or free its target's last owner: hold both.
        e.target->retain();
        e.action->retain();
        e.action->step(float(dt));
        // Looked up again because the step may have grown entries_ and moved its storage, or
        // removed this very entry, which must not be released twice.
        Entry& now = entries_[i];
        if (!now.removed && now.action->isDone()) removeEntry(now);
        e.action->release();
        e.target->release();
    }
    compact();
}

void ActionManager::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
}

void ActionManager::removeAll() {
    for (Entry& e : entries_)
        if (!e.removed) removeEntry(e);
    entries_.clear();
    liveEntries_.clear();
}

}  // namespace eng
