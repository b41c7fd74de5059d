/*
 * Builds the stage 3-1 layer for the base scene, strips the pad's direction buttons where a pad
 * exists, and leads on to stage 3-2.
 */
#include "stages/Stage3_1Scene.h"

#include "app/StageMap.h"
#include "stage/DPadLayer.h"
#include "stages/Stage3_1Layer.h"

bool Stage3_1Scene::init() {
    if (!PlatformStageScene::init()) return false;
    if (DPadLayer* dpad = getDPadLayer()) dpad->removeDirectionButtons();
    return true;
}

PlatformStageLayer* Stage3_1Scene::getMainStageLayer() {
    return Stage3_1Layer::create();
}

void Stage3_1Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(3, 2);
}
