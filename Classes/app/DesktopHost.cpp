/*
 * Answers the game's host tasks with no native application behind it: a void task's JSON "func"
 * picks the branch, "group" is looked at after that, and gameExit raises a flag for the main loop.
 */
#include "app/DesktopHost.h"

#include "app/GameConfig.h"
#include "app/JsonReader.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

bool DesktopHost::hasTaskMethod(const std::string& method) {
    return method == kExecTask || method == kExecStringTask || method == kExecBooleanTask;
}

void DesktopHost::execTask(const std::string& json) {
    // Malformed text gives two empty strings, so it ends in the last branch and is only logged.
    std::string group = JsonReader::readStringMember(json, "group").value_or("");
    std::string func = JsonReader::readStringMember(json, "func").value_or("");
    if (func == "gameExit") {
        // Saving comes before the exit check, so the store is written even where the game may not
        // end. A failed save is logged and does not hold up the exit.
        if (!eng::UserDefault::getInstance().flush())
            ENG_LOG_ERROR("desktop host: the store could not be saved");
        if (!exitAllowed_) {
            ENG_LOG_INFO("desktop host: the game stays open (a page cannot close itself)");
            return;
        }
        ENG_LOG_INFO("desktop host: the game ends");
        exitRequested_ = true;
    } else if (func == "getOnlineKey") {
        int never = GameConfig::kNoAdvertThreshold;
        // One value serves all five thresholds, so their order does not matter here.
        GameConfig::getInstance()->initOnlineKey(never, never, never, never, never);
    } else if (group == "ad") {
        ENG_LOG_DEBUG("desktop host: no adverts here: %.*s", kMaxLoggedText, json.c_str());
    } else {
        ENG_LOG_DEBUG("desktop host: nothing to do for %.*s", kMaxLoggedText, json.c_str());
    }
}

std::string DesktopHost::execStringTask(const std::string& json) {
    ENG_LOG_DEBUG("desktop host: no text for %.*s", kMaxLoggedText, json.c_str());
    return std::string();
}

bool DesktopHost::execBooleanTask(const std::string& json) {
    ENG_LOG_DEBUG("desktop host: no flag for %.*s", kMaxLoggedText, json.c_str());
    return false;
}

void DesktopHost::sendAdViewMessage(int message) {
    ENG_LOG_DEBUG("desktop host: no advert view (message %d)", message);
}
