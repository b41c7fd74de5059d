/*
 * Supplies the fixture layer as the main stage layer and, when asked, strips the direction buttons
 * after each successful init.
 */
#include "FixtureStageScene.h"

#include "FixtureStageLayer.h"
#include "stage/DPadLayer.h"

bool FixtureStageScene::removeArrows = false;

PlatformStageLayer* FixtureStageScene::getMainStageLayer() {
    return FixtureStageLayer::create();
}

bool FixtureStageScene::init() {
    if (!PlatformStageScene::init()) return false;
    ++inits;
    if (removeArrows) getDPadLayer()->removeDirectionButtons();
    return true;
}
