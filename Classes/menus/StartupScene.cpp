#include "menus/StartupScene.h"

#include "app/AudioManager.h"
#include "engine/Log.h"
#include "menus/StartupLayer.h"

bool StartupScene::init() {
    if (!eng::Scene::init()) return false;
    StartupLayer* layer = StartupLayer::create();
    if (!layer) {
        ENG_LOG_ERROR("title: the layer could not be made");
        return false;
    }
    setStartupLayer(layer);
    addChild(layer, 0);
    AudioManager::getSharedInstance()->playBackgroundMusic("Audio_bgm_home.mp3");
    return true;
}
