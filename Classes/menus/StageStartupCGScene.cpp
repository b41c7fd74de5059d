#include "menus/StageStartupCGScene.h"

#include "engine/LabelTTF.h"

bool StageStartupCGScene::init() {
    if (!eng::Scene::init()) return false;
    eng::LabelTTF* title = eng::LabelTTF::create("Once upon a time...", "Arial", 40);
    if (title) {
        title->setPosition(400, 240);
        addChild(title);
    }
    return true;
}
