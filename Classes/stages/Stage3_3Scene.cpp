/*
 * Supplies stage 3-3's playing layer, leads on to stage 3-4 and places the level label relative to
 * the window's width.
 */
#include "stages/Stage3_3Scene.h"

#include "app/StageMap.h"
#include "engine/Director.h"
#include "stages/Stage3_3Layer.h"

PlatformStageLayer* Stage3_3Scene::getMainStageLayer() {
    return Stage3_3Layer::create();
}

void Stage3_3Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(3, 4);
}

float Stage3_3Scene::getLevelLabelX() const {
    return eng::Director::getInstance().getWinSize().width - 150;
}
