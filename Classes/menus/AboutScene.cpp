#include "menus/AboutScene.h"

#include "engine/LabelTTF.h"

bool AboutScene::init() {
    if (!eng::Scene::init()) return false;
    eng::LabelTTF* title = eng::LabelTTF::create("About", "Arial", 40);
    if (title) {
        title->setPosition(400, 240);
        addChild(title);
    }
    return true;
}
