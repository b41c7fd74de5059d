/*
 * Gives the base stage scene a new Stage3_5Layer and its hint text, and leads on to stage 3-6.
 */
#include "stages/Stage3_5Scene.h"

#include "app/StageMap.h"
#include "stages/Stage3_5Layer.h"

PlatformStageLayer* Stage3_5Scene::getMainStageLayer() {
    return Stage3_5Layer::create();
}

std::string Stage3_5Scene::getPromptText() {
    return "^_^ Jump on the first sprint for 3 times";
}

void Stage3_5Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(3, 6);
}
