#include "menus/SettingScene.h"

#include "engine/LabelTTF.h"

bool SettingScene::init() {
    if (!eng::Scene::init()) return false;
    eng::LabelTTF* title = eng::LabelTTF::create("Options", "Arial", 40);
    if (title) {
        title->setPosition(400, 240);
        addChild(title);
    }
    return true;
}
