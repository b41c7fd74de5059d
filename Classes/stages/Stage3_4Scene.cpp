/*
 * Gives the base stage scene a newly created Stage3_4Layer and its hint text, and leads on to
 * stage 3-5.
 */
#include "stages/Stage3_4Scene.h"

#include "app/StageMap.h"
#include "stages/Stage3_4Layer.h"

PlatformStageLayer* Stage3_4Scene::getMainStageLayer() {
    return Stage3_4Layer::create();
}

std::string Stage3_4Scene::getPromptText() {
    return "First walk right to get the diamond , then walk left to save her";
}

void Stage3_4Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(3, 5);
}
