#pragma once

#include "engine/Ref.h"

namespace eng {

class Node;

// Something a node does over time. The action manager steps running actions once a frame,
// before the per-frame updates; an action is retained while it runs.
class Action : public Ref {
public:
    // Called when the action starts on target; captures start values.
    virtual void startWithTarget(Node* target);
    // Advances by dt seconds of game time.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop();
    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;
    Node* target_ = nullptr;  // not retained: the node owns its actions
    int tag_ = -1;
};

}  // namespace eng
