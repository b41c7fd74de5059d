/*
 * Builds the stage 4-5 layer, sets the pad's function button once the base scene is ready, and
 * moves on to 4-6.
 */
#include "stages/Stage4_5Scene.h"

#include "app/StageMap.h"
#include "stage/DPadLayer.h"
#include "stages/Stage4_5Layer.h"

bool Stage4_5Scene::init() {
    if (!PlatformStageScene::init()) return false;
    getDPadLayer()->setFunc1Button(kFuncFire);
    return true;
}

PlatformStageLayer* Stage4_5Scene::getMainStageLayer() {
    return Stage4_5Layer::create();
}

void Stage4_5Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(4, 6);
}
