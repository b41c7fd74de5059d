/*
 * Hands the stage its own layer and leads on to stage 4-1.
 */
#include "stages/Stage3_6Scene.h"

#include "app/StageMap.h"
#include "stages/Stage3_6Layer.h"

PlatformStageLayer* Stage3_6Scene::getMainStageLayer() {
    return Stage3_6Layer::create();
}

void Stage3_6Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(4, 1);
}
