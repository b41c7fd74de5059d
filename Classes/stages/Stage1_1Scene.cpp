/*
 * Creates the layer that plays stage 1-1 and sends the player on to 1-2.
 */
#include "stages/Stage1_1Scene.h"

#include "app/StageMap.h"
#include "stages/Stage1_1Layer.h"

PlatformStageLayer* Stage1_1Scene::getMainStageLayer() {
    return Stage1_1Layer::create();
}

void Stage1_1Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(1, 2);
}
