/*
 * Supplies the scene with its own layer and sends a finished stage on to 4-5.
 */
#include "stages/Stage4_4Scene.h"

#include "app/StageMap.h"
#include "stages/Stage4_4Layer.h"

PlatformStageLayer* Stage4_4Scene::getMainStageLayer() {
    return Stage4_4Layer::create();
}

void Stage4_4Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(4, 5);
}
