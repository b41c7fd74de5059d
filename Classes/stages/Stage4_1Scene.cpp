#include "stages/Stage4_1Scene.h"

#include "app/StageMap.h"
#include "stages/Stage4_1Layer.h"

PlatformStageLayer* Stage4_1Scene::getMainStageLayer() {
    return Stage4_1Layer::create();
}

void Stage4_1Scene::gotoNext() {
    StageMap::sharedInstance()->gotoStage(4, 2);
}

void Stage4_1Scene::opReStart() {
    PlatformStageScene::opReStart();
    // The flag stays set: every restart lays the body until a death clears it.
    if (!leaveDeadBody_ || deadBodyX_ <= 0) return;
    if (auto* layer = dynamic_cast<Stage4_1Layer*>(getPlatformStageLayer())) layer->putDeadBody(deadBodyX_);
}
