/*
 * Builds the stage 1-6 layer and leads on to stage 2-1.
 */
#include "stages/Stage1_6Scene.h"

#include "app/StageMap.h"
#include "stages/Stage1_6Layer.h"

PlatformStageLayer* Stage1_6Scene::getMainStageLayer() {
    return Stage1_6Layer::create();
}

void Stage1_6Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(2, 1);
}
