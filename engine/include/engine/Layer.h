#pragma once

#include "engine/Node.h"
#include "engine/Touch.h"

namespace eng {

// A full-screen container positioned by its lower-left corner that can take touches and
// the back key. Touches come as a non-swallowing multi-touch listener at priority 0, so a
// layer sees every touch no menu claimed; the back key comes to every layer that wants it.
// Both are registered only while the layer runs.
class Layer : public Node, public TouchListener, public BackKeyListener {
public:
    ENG_CREATE(Layer)
    ~Layer() override;

    // May be called at any time: a layer that is not running registers when it enters.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Same, for the back key.
    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    // The back key; the base does nothing.
    void keyBackClicked() override {}

    // Register and unregister what is enabled.
    void onEnter() override;
    void onExit() override;

protected:
    Layer() = default;
    bool init() override;

private:
    // Registers with the dispatcher what is enabled while running, and nothing otherwise.
    void updateRegistration();

    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

}  // namespace eng
