/*
 * Supplies the scene's playing layer and, when asked to go on, opens stage 2-3.
 */
#include "stages/Stage2_2Scene.h"

#include "app/StageMap.h"
#include "stages/Stage2_2Layer.h"

PlatformStageLayer* Stage2_2Scene::getMainStageLayer() {
    return Stage2_2Layer::create();
}

void Stage2_2Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(2, 3);
}
