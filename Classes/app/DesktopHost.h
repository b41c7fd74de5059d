#pragma once

#include <atomic>
#include <string>

#include "app/PlatformHost.h"

// The host of the desktop and headless builds: there are no adverts, so "getOnlineKey" is
// answered with thresholds that are never reached and advert tasks are only logged.
// "gameExit" flushes the store and asks the main loop to stop (where the loop may stop: a browser
// page cannot close itself, so there the game stays where it is).
class DesktopHost : public PlatformHost {
public:
    bool hasTaskMethod(const std::string& method) override;
    void execTask(const std::string& json) override;
    std::string execStringTask(const std::string& json) override;
    bool execBooleanTask(const std::string& json) override;
    void sendAdViewMessage(int message) override;

    // True once the game has asked to end; the main loop stops then.
    bool isExitRequested() const { return exitRequested_; }
    // Whether "gameExit" may end the game; when not, it only saves and logs.
    void setExitAllowed(bool allowed) { exitAllowed_ = allowed; }

private:
    std::atomic<bool> exitRequested_{false};
    bool exitAllowed_ = true;
};
