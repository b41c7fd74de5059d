/*
 * Prepares the pad after the base scene has been built, since only then is there a pad to change,
 * then supplies the layer and the following stage.
 */
#include "stages/Stage4_3Scene.h"

#include "app/StageMap.h"
#include "stage/DPadLayer.h"
#include "stages/Stage4_3Layer.h"

bool Stage4_3Scene::init() {
    if (!PlatformStageScene::init()) return false;
    if (DPadLayer* dpad = getDPadLayer()) {
        dpad->removeDirectionButtons();
        dpad->setFunc1Button(kFuncSwitch);
    }
    return true;
}

PlatformStageLayer* Stage4_3Scene::getMainStageLayer() {
    return Stage4_3Layer::create();
}

void Stage4_3Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(4, 4);
}
