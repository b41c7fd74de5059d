/*
 * Builds the title screen around one layer; creation fails without it.
 */
#include "menus/StartupScene.h"

#include "menus/HomeScreen.h"
#include "menus/StartupLayer.h"

bool StartupScene::init() {
    if (!eng::Scene::init()) return false;
    setStartupLayer(addHomeScreenLayer<StartupLayer>(this, "title"));
    return getStartupLayer() != nullptr;
}
