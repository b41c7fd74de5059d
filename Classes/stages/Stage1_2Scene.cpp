/*
 * Gives the base scene its layer and leads on to stage 1-3.
 */
#include "stages/Stage1_2Scene.h"

#include "app/StageMap.h"
#include "stages/Stage1_2Layer.h"

PlatformStageLayer* Stage1_2Scene::getMainStageLayer() {
    return Stage1_2Layer::create();
}

void Stage1_2Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(1, 3);
}
