#include "menus/StartupScene.h"

#include "engine/LabelTTF.h"

bool StartupScene::init() {
    if (!eng::Scene::init()) return false;
    eng::LabelTTF* title = eng::LabelTTF::create("Gullible", "Arial", 40);
    if (title) {
        title->setPosition(400, 240);
        addChild(title);
    }
    return true;
}
