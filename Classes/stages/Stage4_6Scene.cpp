/*
 * Creates the stage 4-6 layer and leaves through StageMap's game-over route, not another stage.
 */
#include "stages/Stage4_6Scene.h"

#include "app/StageMap.h"
#include "stages/Stage4_6Layer.h"

PlatformStageLayer* Stage4_6Scene::getMainStageLayer() {
    return Stage4_6Layer::create();
}

void Stage4_6Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStageGameOver();
}
