/*
 * Builds the layer of stage 2-5 and moves on to 2-6 afterwards.
 */
#include "stages/Stage2_5Scene.h"

#include "app/StageMap.h"
#include "stages/Stage2_5Layer.h"

PlatformStageLayer* Stage2_5Scene::getMainStageLayer() {
    return Stage2_5Layer::create();
}

void Stage2_5Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(2, 6);
}
