/*
 * Gives the stage 2-1 scene its layer and a hint to walk left, then leads on to stage 2-2.
 */
#include "stages/Stage2_1Scene.h"

#include "app/StageMap.h"
#include "stages/Stage2_1Layer.h"

PlatformStageLayer* Stage2_1Scene::getMainStageLayer() {
    return Stage2_1Layer::create();
}

std::string Stage2_1Scene::getPromptText() {
    return "Walk left at the beginning of the stage!  \n\r ^_^";
}

void Stage2_1Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(2, 2);
}
