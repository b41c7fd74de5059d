/*
 * Makes the stage 1-3 layer, sets the pad's function button to fire and leads on to stage 1-4.
 */
#include "stages/Stage1_3Scene.h"

#include "app/StageMap.h"
#include "stage/DPadLayer.h"
#include "stages/Stage1_3Layer.h"

bool Stage1_3Scene::init() {
    if (!PlatformStageScene::init()) return false;
    // The pad belongs to the base scene, so its init must succeed first.
    getDPadLayer()->setFunc1Button(kFuncFire);
    return true;
}

PlatformStageLayer* Stage1_3Scene::getMainStageLayer() {
    return Stage1_3Layer::create();
}

std::string Stage1_3Scene::getPromptText() {
    return "Shoot at the clock in the right side. \n\r ^_^";
}

void Stage1_3Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(1, 4);
}
