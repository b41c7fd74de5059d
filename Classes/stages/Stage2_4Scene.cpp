/*
 * Gives stage 2-4 its playing layer and asks the shared map to move on.
 */
#include "stages/Stage2_4Scene.h"

#include "app/StageMap.h"
#include "stages/Stage2_4Layer.h"

PlatformStageLayer* Stage2_4Scene::getMainStageLayer() {
    return Stage2_4Layer::create();
}

void Stage2_4Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(2, 5);
}
