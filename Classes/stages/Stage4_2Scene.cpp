/*
 * Starts the stage's layer, and afterwards asks the stage map for stage 4-3.
 */
#include "stages/Stage4_2Scene.h"

#include "app/StageMap.h"
#include "stages/Stage4_2Layer.h"

PlatformStageLayer* Stage4_2Scene::getMainStageLayer() {
    return Stage4_2Layer::create();
}

void Stage4_2Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(4, 3);
}
