#include "engine/Layer.h"

#include "engine/Director.h"

namespace eng {

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

Layer::~Layer() {
    // Nothing may deliver to a layer that is gone.
    TouchDispatcher::getInstance().removeListener(this);
    TouchDispatcher::getInstance().removeBackKeyListener(this);
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        TouchDispatcher::getInstance().addListener(this, 0);
    else
        TouchDispatcher::getInstance().removeListener(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == keypadEnabled_) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        TouchDispatcher::getInstance().addBackKeyListener(this);
    else
        TouchDispatcher::getInstance().removeBackKeyListener(this);
}

void Layer::onEnter() {
    Node::onEnter();
    if (touchEnabled_) TouchDispatcher::getInstance().addListener(this, 0);
    if (keypadEnabled_) TouchDispatcher::getInstance().addBackKeyListener(this);
}

void Layer::onExit() {
    TouchDispatcher::getInstance().removeListener(this);
    TouchDispatcher::getInstance().removeBackKeyListener(this);
    Node::onExit();
}

}  // namespace eng
