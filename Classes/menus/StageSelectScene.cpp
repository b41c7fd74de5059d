#include "menus/StageSelectScene.h"

bool StageSelectScene::init() { return eng::Scene::init(); }
