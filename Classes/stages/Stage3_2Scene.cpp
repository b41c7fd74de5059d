/*
 * Builds the stage's playing layer and leads on to stage 3-3 afterwards.
 */
#include "stages/Stage3_2Scene.h"

#include "app/StageMap.h"
#include "stages/Stage3_2Layer.h"

PlatformStageLayer* Stage3_2Scene::getMainStageLayer() {
    return Stage3_2Layer::create();
}

void Stage3_2Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(3, 3);
}
