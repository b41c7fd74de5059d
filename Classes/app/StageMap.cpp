/*
 * Swaps the running scene for a stage, the ending or the opening cutscene. Entering a stage
 * follows a fixed order: check the pair, raise the saved progress, make the scene from the table,
 * hand it to the director and tell it its level. The ending and the cutscene skip all but the
 * making and the replacing.
 */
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

// Gives each stage class a function of one common type, which lets them share a table; the derived
// pointer converts to PlatformStageScene on return.
template <class StageScene>
PlatformStageScene* makeScene() {
    return StageScene::create();
}

// Each stage's scene, world by world.
StageSceneFactory stageSceneFactory(const StageId& id) {
    static const StageSceneFactory kScenes[4][6] = {
        {&makeScene<Stage1_1Scene>, &makeScene<Stage1_2Scene>, &makeScene<Stage1_3Scene>,
         &makeScene<Stage1_4Scene>, &makeScene<Stage1_5Scene>, &makeScene<Stage1_6Scene>},
        {&makeScene<Stage2_1Scene>, &makeScene<Stage2_2Scene>, &makeScene<Stage2_3Scene>,
         &makeScene<Stage2_4Scene>, &makeScene<Stage2_5Scene>, &makeScene<Stage2_6Scene>},
        {&makeScene<Stage3_1Scene>, &makeScene<Stage3_2Scene>, &makeScene<Stage3_3Scene>,
         &makeScene<Stage3_4Scene>, &makeScene<Stage3_5Scene>, &makeScene<Stage3_6Scene>},
        {&makeScene<Stage4_1Scene>, &makeScene<Stage4_2Scene>, &makeScene<Stage4_3Scene>,
         &makeScene<Stage4_4Scene>, &makeScene<Stage4_5Scene>, &makeScene<Stage4_6Scene>},
    };
    // Stages count from 1 and the table from 0, so 3-2 is kScenes[2][1]. Nothing checks the range
    // here: the caller must have passed isPlayable(), or the read would fall outside the table.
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
    // Replaying an earlier stage is harmless to the save: with 3-4 stored, entering 1-2 leaves 3-4
    // in place.
    StageProgress::raiseTo(id);
    PlatformStageScene* scene = stageSceneFactory(id)();
    // With no new scene to show, the running one stays.
    if (!scene) return;
    eng::Director::getInstance().replaceScene(scene);
    // Must stay in the same call as replaceScene, so that the scene knows its world and stage by
    // the time it is entered.
    scene->setLevel(world, stage);
}

void StageMap::gotoStageGameOver() {
    // Unlike gotoStage, this leaves the saved progress alone.
    eng::Director::getInstance().replaceScene(StageGameOverScene::create());
}

void StageMap::gotoStartupCG() {
    eng::Director::getInstance().replaceScene(StageStartupCGScene::create());
}
