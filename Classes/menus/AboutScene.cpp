/*
 * Wraps one AboutLayer in a scene and fails when the layer does, so no empty screen is built.
 */
#include "menus/AboutScene.h"

#include "engine/Log.h"
#include "menus/AboutLayer.h"

bool AboutScene::init() {
    if (!eng::Scene::init()) return false;
    AboutLayer* layer = AboutLayer::create();
    if (!layer) {
        ENG_LOG_ERROR("about: the layer could not be made");
        return false;
    }
    setAboutLayer(layer);
    addChild(layer, 0);
    return true;
}
