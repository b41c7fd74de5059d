/*
 * Turns a screen name into a scene change: two names go through the router, one replaces the
 * running scene directly, and an unknown name is logged and changes nothing.
 */
#include "menus/ScreenShortcuts.h"

#include "app/StageMap.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "menus/AboutScene.h"

bool ScreenShortcuts::open(const std::string& name) {
    StageMap* router = StageMap::sharedInstance();
    if (name == "cutscene") {
        router->gotoStartupCG();
    } else if (name == "ending") {
        router->gotoStageGameOver();
    } else if (name == "about") {
        eng::Director::getInstance().replaceScene(AboutScene::create());
    } else {
        ENG_LOG_ERROR("no screen is called \"%s\"", name.c_str());
        return false;
    }
    return true;
}
