#include "engine/Layer.h"

namespace eng {

bool Layer::init() {
    if (!Node::init()) return false;
    fitToScreen();
    return true;
}

Layer::~Layer() {
    // Nothing may deliver to a layer that is gone.
    TouchDispatcher::getInstance().removeListener(this);
    TouchDispatcher::getInstance().removeBackKeyListener(this);
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    updateRegistration();
}

void Layer::setKeypadEnabled(bool enabled) {
    keypadEnabled_ = enabled;
    updateRegistration();
}

void Layer::onEnter() {
    Node::onEnter();
    updateRegistration();
}

void Layer::onExit() {
    Node::onExit();
    updateRegistration();
}

void Layer::updateRegistration() {
    TouchDispatcher& dispatcher = TouchDispatcher::getInstance();
    // Adding what is already registered changes nothing, so a layer keeps its place.
    if (isRunning() && touchEnabled_)
        dispatcher.addListener(this, 0);
    else
        dispatcher.removeListener(this);
    if (isRunning() && keypadEnabled_)
        dispatcher.addBackKeyListener(this);
    else
        dispatcher.removeBackKeyListener(this);
}

}  // namespace eng
