/*
 * Builds stage 2-6's layer beside a pad whose fire button stays hidden until the layer's
 * releaseWave(6) shows it.
 */
#include "stages/Stage2_6Scene.h"

#include "app/StageMap.h"
#include "stage/DPadLayer.h"
#include "stages/Stage2_6Layer.h"

bool Stage2_6Scene::init() {
    if (!PlatformStageScene::init()) return false;
    // The base init must succeed before the pad is used.
    DPadLayer* dpad = getDPadLayer();
    dpad->setFunc1Button(kFuncFire);
    dpad->showFunc1Button(false);
    return true;
}

PlatformStageLayer* Stage2_6Scene::getMainStageLayer() {
    return Stage2_6Layer::create();
}

std::string Stage2_6Scene::getPromptText() {
    return "Tap on the slime in the last round. \n\r >_<";
}

void Stage2_6Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(3, 1);
}
