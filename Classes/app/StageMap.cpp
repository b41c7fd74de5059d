#include "app/StageMap.h"

#include "app/StageProgress.h"
#include "engine/Director.h"
#include "menus/StageGameOverScene.h"
#include "menus/StageStartupCGScene.h"
#include "stage/PlatformStageScene.h"
#include "stages/Stage1_1Scene.h"
#include "stages/Stage1_2Scene.h"
#include "stages/Stage1_3Scene.h"
#include "stages/Stage1_4Scene.h"
#include "stages/Stage1_5Scene.h"
#include "stages/Stage1_6Scene.h"
#include "stages/Stage2_1Scene.h"
#include "stages/Stage2_2Scene.h"
#include "stages/Stage2_3Scene.h"
#include "stages/Stage2_4Scene.h"
#include "stages/Stage2_5Scene.h"
#include "stages/Stage2_6Scene.h"
#include "stages/Stage3_1Scene.h"
#include "stages/Stage3_2Scene.h"
#include "stages/Stage3_3Scene.h"
#include "stages/Stage3_4Scene.h"
#include "stages/Stage3_5Scene.h"
#include "stages/Stage3_6Scene.h"
#include "stages/Stage4_1Scene.h"
#include "stages/Stage4_2Scene.h"
#include "stages/Stage4_3Scene.h"
#include "stages/Stage4_4Scene.h"
#include "stages/Stage4_5Scene.h"
#include "stages/Stage4_6Scene.h"

namespace {

using StageSceneFactory = PlatformStageScene* (*)();

template <class StageScene>
PlatformStageScene* makeScene() {
    return StageScene::create();
}

// Each stage's scene, world by world.
StageSceneFactory stageSceneFactory(const StageId& id) {
    // One line per stage, each under its own name, so stages land without touching each other.
    static const StageSceneFactory kScenes[4][6] = {
        {
            // 1-1
            &makeScene<Stage1_1Scene>,
            // 1-2
            &makeScene<Stage1_2Scene>,
            // 1-3
            &makeScene<Stage1_3Scene>,
            // 1-4
            &makeScene<Stage1_4Scene>,
            // 1-5
            &makeScene<Stage1_5Scene>,
            // 1-6
            &makeScene<Stage1_6Scene>,
        },
        {
            // 2-1
            &makeScene<Stage2_1Scene>,
            // 2-2
            &makeScene<Stage2_2Scene>,
            // 2-3
            &makeScene<Stage2_3Scene>,
            // 2-4
            &makeScene<Stage2_4Scene>,
            // 2-5
            &makeScene<Stage2_5Scene>,
            // 2-6
            &makeScene<Stage2_6Scene>,
        },
        {
            // 3-1
            &makeScene<Stage3_1Scene>,
            // 3-2
            &makeScene<Stage3_2Scene>,
            // 3-3
            &makeScene<Stage3_3Scene>,
            // 3-4
            &makeScene<Stage3_4Scene>,
            // 3-5
            &makeScene<Stage3_5Scene>,
            // 3-6
            &makeScene<Stage3_6Scene>,
        },
        {
            // 4-1
            &makeScene<Stage4_1Scene>,
            // 4-2
            &makeScene<Stage4_2Scene>,
            // 4-3
            &makeScene<Stage4_3Scene>,
            // 4-4
            &makeScene<Stage4_4Scene>,
            // 4-5
            &makeScene<Stage4_5Scene>,
            // 4-6
            &makeScene<Stage4_6Scene>,
        },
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
