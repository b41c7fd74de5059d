/*
 * Supplies the layer that stage 1-5 plays in and names 1-6 as next.
 */
#include "stages/Stage1_5Scene.h"

#include "app/StageMap.h"
#include "stages/Stage1_5Layer.h"

PlatformStageLayer* Stage1_5Scene::getMainStageLayer() {
    return Stage1_5Layer::create();
}

void Stage1_5Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(1, 6);
}
