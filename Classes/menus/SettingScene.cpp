/*
 * Puts the settings layer into a scene, and logs and fails its own creation when that layer is
 * missing.
 */
#include "menus/SettingScene.h"

#include "engine/Log.h"
#include "menus/SettingLayer.h"

bool SettingScene::init() {
    if (!eng::Scene::init()) return false;
    SettingLayer* layer = SettingLayer::create();
    if (!layer) {
        ENG_LOG_ERROR("settings: the layer could not be made");
        return false;
    }
    setSettingLayer(layer);
    addChild(layer, 0);
    return true;
}
