/*
 * Turns a screen name into the call that opens it: two names go through the stage router, four
 * replace the running scene with a newly created one, and an unknown name is logged and changes
 * nothing.
 */
#include "menus/ScreenShortcuts.h"

#include "app/StageMap.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "menus/AboutScene.h"
#include "menus/SettingScene.h"
#include "menus/StageSelectScene.h"
#include "menus/StartupScene.h"

bool ScreenShortcuts::open(const std::string& name) {
    StageMap* router = StageMap::sharedInstance();
    eng::Director& director = eng::Director::getInstance();
    // Names are compared exactly, case included: "about" matches, "About" ends in the error
    // branch.
    if (name == "cutscene") {
        router->gotoStartupCG();
    } else if (name == "ending") {
        router->gotoStageGameOver();
    } else if (name == "about") {
        director.replaceScene(AboutScene::create());
    } else if (name == "title") {
        director.replaceScene(StartupScene::create());
    } else if (name == "selection") {
        director.replaceScene(StageSelectScene::create());
    } else if (name == "settings") {
        director.replaceScene(SettingScene::create());
    } else {
        ENG_LOG_ERROR("no screen is called \"%s\"", name.c_str());
        return false;
    }
    return true;
}
