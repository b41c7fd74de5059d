/*
 * Supplies the layer that stage 1-4 plays in and names 1-5 as next.
 */
#include "stages/Stage1_4Scene.h"

#include "app/StageMap.h"
#include "stages/Stage1_4Layer.h"

PlatformStageLayer* Stage1_4Scene::getMainStageLayer() {
    return Stage1_4Layer::create();
}

void Stage1_4Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(1, 5);
}
