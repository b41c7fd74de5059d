/*
 * Hosts the cutscene layer and plays its music. The music starts last, so a scene whose layer
 * could not be made fails without having started it.
 */
#include "menus/StageStartupCGScene.h"

#include "app/AudioManager.h"
#include "engine/Log.h"
#include "menus/StageStartupCGLayer.h"

bool StageStartupCGScene::init() {
    if (!eng::Scene::init()) return false;
    StageStartupCGLayer* layer = StageStartupCGLayer::create();
    if (!layer) {
        ENG_LOG_ERROR("cutscene: the layer could not be made");
        return false;
    }
    setPlatformStageLayer(layer);
    addChild(layer);
    playBGM();
    return true;
}

void StageStartupCGScene::playBGM() {
    AudioManager::getSharedInstance()->playBackgroundMusic("Audio_bgm_startup_cg.mp3");
}
