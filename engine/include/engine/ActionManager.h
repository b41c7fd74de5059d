#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

// Steps running actions once a step, before the per-frame updates, in the order they were
// run. An action is retained while it runs and gets its first step at the step after the
// one it was run in; actions of a node that is not running are paused. Action callbacks
// may stop actions, run new ones and remove nodes, their own target included.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts action on target (Node::runAction). Running an action that already runs
    // starts it over.
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    size_t numberOfRunningActionsInTarget(const Node* target) const;

    // Called when target enters: its actions step again from the next step.
    void resumeTarget(Node* target);

    // Marks the start of a step; the director calls it before input dispatch.
    void beginFrame() { ++frame_; }
    // Steps every running action by dt seconds.
    void update(double dt);
    // Drops every action (director end, tests).
    void removeAll();

private:
    struct Entry {
        Node* target;
        Action* action;  // retained while the entry is not removed
        unsigned long long firstFrame;
        bool removed;
    };
    void removeEntry(Entry& entry);
    void compact();

    std::vector<Entry> entries_;
    std::unordered_map<const Node*, size_t> liveEntries_;  // entries not removed, by target
    unsigned long long frame_ = 0;
};

}  // namespace eng
