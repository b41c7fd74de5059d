/*
 * Sets up the base node, then fits the scene to the screen.
 */
#include "engine/Scene.h"

namespace eng {

bool Scene::init() {
    if (!Node::init()) return false;
    fitToScreen();
    return true;
}

}  // namespace eng
