/*
 * Forwards show and hide requests to the host set in JavaPlatform, as message numbers 1 and 2.
 * Both go through send(), which warns and drops the message when no host is set, and otherwise
 * traces it before passing it on.
 */
#include "app/AdViewManager.h"

#include <string>

#include "app/JavaPlatform.h"
#include "app/PlatformHost.h"
#include "engine/Log.h"
#include "engine/Trace.h"

AdViewManager* AdViewManager::sharedInstance() {
    static AdViewManager* manager = new AdViewManager();
    return manager;
}

void AdViewManager::show() {
    send(1);
}

void AdViewManager::hide() {
    send(2);
}

void AdViewManager::send(int message) {
    PlatformHost* host = JavaPlatform::getHost();
    if (!host) {
        ENG_LOG_WARN("AdViewManager: no host for advert view message %d", message);
        return;
    }
    eng::Trace::getInstance().emit(
        "host", {{"method", std::string("nativeSendMsg")}, {"json", std::to_string(message)}});
    host->sendAdViewMessage(message);
}
