/*
 * Gives stage 2-3 its playing layer and asks the shared map to move on.
 */
#include "stages/Stage2_3Scene.h"

#include "app/StageMap.h"
#include "stages/Stage2_3Layer.h"

PlatformStageLayer* Stage2_3Scene::getMainStageLayer() {
    return Stage2_3Layer::create();
}

void Stage2_3Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(2, 4);
}
