#include "menus/StageSelectScene.h"

#include "app/AudioManager.h"
#include "engine/Log.h"
#include "menus/StageSelectLayer.h"

bool StageSelectScene::init() {
    if (!eng::Scene::init()) return false;
    StageSelectLayer* layer = StageSelectLayer::create();
    if (!layer) {
        ENG_LOG_ERROR("stage selection: the layer could not be made");
        return false;
    }
    setStageSelectLayer(layer);
    addChild(layer, 0);
    AudioManager::getSharedInstance()->playBackgroundMusic("Audio_bgm_home.mp3");
    return true;
}
