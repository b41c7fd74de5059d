#include "app/StageMap.h"

#include "app/StageProgress.h"
#include "engine/Director.h"
#include "menus/StageGameOverScene.h"
#include "menus/StageStartupCGScene.h"
#include "stage/PlatformStageScene.h"
#include "stages/Stage1_1Scene.h"
#include "stages/Stage1_3Scene.h"
#include "stages/Stage1_6Scene.h"
#include "stages/Stage2_3Scene.h"
#include "stages/Stage2_6Scene.h"
#include "stages/Stage3_3Scene.h"
#include "stages/Stage4_6Scene.h"

namespace {

using StageSceneFactory = PlatformStageScene* (*)();

template <class StageScene>
PlatformStageScene* makeScene() {
    return StageScene::create();
}

// Each stage's scene, world by world; a stage gets its line when its scene class lands.
StageSceneFactory stageSceneFactory(const StageId& id) {
    static const StageSceneFactory kScenes[4][6] = {
        {&makeScene<Stage1_1Scene>, nullptr, &makeScene<Stage1_3Scene>, nullptr, nullptr,
         &makeScene<Stage1_6Scene>},
        {nullptr, nullptr, &makeScene<Stage2_3Scene>, nullptr, nullptr, &makeScene<Stage2_6Scene>},
        {nullptr, nullptr, &makeScene<Stage3_3Scene>},
        {nullptr, nullptr, nullptr, nullptr, nullptr, &makeScene<Stage4_6Scene>},
    };
    return kScenes[id.world - 1][id.stage - 1];
}

}  // namespace

StageMap* StageMap::sharedInstance() {
    static StageMap instance;
    return &instance;
}

void StageMap::gotoStage(int world, int stage) {
    StageId id{world, stage};
    // A pair with no scene must never become saved progress.
    if (!id.isPlayable()) return;
    StageProgress::raiseTo(id);
    StageSceneFactory factory = stageSceneFactory(id);
    PlatformStageScene* scene = factory ? factory() : nullptr;
    if (!scene) return;
    eng::Director::getInstance().replaceScene(scene);
    scene->setLevel(world, stage);
}

void StageMap::gotoStageGameOver() {
    eng::Director::getInstance().replaceScene(StageGameOverScene::create());
}

void StageMap::gotoStartupCG() {
    eng::Director::getInstance().replaceScene(StageStartupCGScene::create());
}
