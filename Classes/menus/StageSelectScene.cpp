/*
 * Builds the stage selection screen around one layer; creation fails when that layer is missing.
 */
#include "menus/StageSelectScene.h"

#include "menus/HomeScreen.h"
#include "menus/StageSelectLayer.h"

bool StageSelectScene::init() {
    if (!eng::Scene::init()) return false;
    setStageSelectLayer(addHomeScreenLayer<StageSelectLayer>(this, "stage selection"));
    return getStageSelectLayer() != nullptr;
}
