/*
 * Supplies a new template layer for each build of the scene and leads on to stage 1-1.
 */
#include "stage/StageSceneTemplate.h"

#include "app/StageMap.h"
#include "stage/StageLayerTemplate.h"

PlatformStageLayer* StageSceneTemplate::getMainStageLayer() {
    return StageLayerTemplate::create();
}

void StageSceneTemplate::gotoNext() {
    StageMap::sharedInstance()->gotoStage(1, 1);
}
