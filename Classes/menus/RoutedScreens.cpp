/*
 * Opens the cutscene or the ending by name through StageMap, and logs and refuses other names.
 */
#include "menus/RoutedScreens.h"

#include "app/StageMap.h"
#include "engine/Log.h"

bool RoutedScreens::open(const std::string& name) {
    StageMap* router = StageMap::sharedInstance();
    if (name == "cutscene") {
        router->gotoStartupCG();
    } else if (name == "ending") {
        router->gotoStageGameOver();
    } else {
        ENG_LOG_ERROR("no screen is called \"%s\"", name.c_str());
        return false;
    }
    // Means the name was known; the router's calls return nothing.
    return true;
}
