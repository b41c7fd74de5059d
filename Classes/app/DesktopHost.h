#pragma once

#include <atomic>
#include <string>

#include "app/PlatformHost.h"

// The host of the desktop and headless builds: there are no adverts, so "getOnlineKey" is
// answered with thresholds that are never reached and advert tasks are only logged.
// "gameExit" flushes the store and asks the main loop to stop.
class DesktopHost : public PlatformHost {
public:
    bool hasTaskMethod(const std::string& method) override;
    void execTask(const std::string& json) override;
    std::string execStringTask(const std::string& json) override;
    bool execBooleanTask(const std::string& json) override;
    void sendAdViewMessage(int message) override;

    // True once the game has asked to end; the main loop stops then.
    bool isExitRequested() const { return exitRequested_; }

private:
    std::atomic<bool> exitRequested_{false};
};
