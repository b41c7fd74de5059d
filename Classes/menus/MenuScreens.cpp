/*
 * Finds a screen's factory by name and shows what it makes. The scene is created before the
 * running one is replaced, so a failed creation leaves the current screen up.
 */
#include "menus/MenuScreens.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "menus/AboutScene.h"
#include "menus/SettingScene.h"
#include "menus/StageGameOverScene.h"
#include "menus/StageStartupCGScene.h"

namespace {

struct Screen {
    const char* name;
    eng::Scene* (*create)();
};

// Lambdas without captures convert to plain function pointers, and the casts give them one return
// type. A new screen needs just a row here.
const Screen kScreens[] = {
    {"cutscene", [] { return static_cast<eng::Scene*>(StageStartupCGScene::create()); }},
    {"settings", [] { return static_cast<eng::Scene*>(SettingScene::create()); }},
    {"about", [] { return static_cast<eng::Scene*>(AboutScene::create()); }},
    {"ending", [] { return static_cast<eng::Scene*>(StageGameOverScene::create()); }},
};

}  // namespace

bool MenuScreens::open(const std::string& name) {
    for (const Screen& screen : kScreens) {
        // Names must match exactly, including case.
        if (name != screen.name) continue;
        eng::Scene* scene = screen.create();
        if (!scene) return false;
        eng::Director::getInstance().replaceScene(scene);
        return true;
    }
    ENG_LOG_ERROR("no screen is called \"%s\"", name.c_str());
    return false;
}
