/*
 * Turns the game's requests into named tasks for the Java side and puts the settings that come
 * back into GameConfig. The review, debug and start flags kept there decide whether banner tasks
 * go out. The music flag takes a second path through the user store, which is where playMusic
 * reads it.
 */
#include "app/PlatformHandler.h"

#include "app/JavaPlatform.h"
#include "app/JsonWriter.h"
#include "app/SharedInstance.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

const char* const kMusicKey = "isMusic";

}  // namespace

PlatformHandler* PlatformHandler::getInstance() {
    return SharedInstance<PlatformHandler>::get();
}

void PlatformHandler::destroy() {
    // Drops the shared reference, so a pointer kept from an earlier getInstance() must not be used
    // afterwards.
    SharedInstance<PlatformHandler>::destroy();
}

void PlatformHandler::getOnlineKey() {
    JavaPlatform::callStaticVoidMethod("common", "getOnlineKey");
}

void PlatformHandler::initInterstitialAd() {
    JavaPlatform::callStaticVoidMethod("ad", "initInterestitialAd");
}

void PlatformHandler::showInterstitialAd(int, int) {
    JavaPlatform::callStaticVoidMethod("ad", "showInterstitialAd");
}

void PlatformHandler::paceInterstitialAd(GameConfig::AdEvent event) {
    // The counting happens inside the condition, so call this exactly once per event, whether or
    // not an advert turns out to be due.
    if (GameConfig::getInstance()->countAdEvent(event)) showInterstitialAd(0, 0);
}

void PlatformHandler::exitGame() {
    JavaPlatform::callStaticVoidMethod("common", "gameExit");
}

void PlatformHandler::onkeyBackClicked() {
    exitGame();
}

void PlatformHandler::moreGame() {
    JavaPlatform::callStaticVoidMethod("common", "moreGame");
}

void PlatformHandler::onMoreGame() {
    moreGame();
}

void PlatformHandler::appPause() {
    JavaPlatform::callStaticVoidMethod("common", "gamePause");
}

void PlatformHandler::initBannerAd(const char* config) {
    GameConfig* settings = GameConfig::getInstance();
    bool plain = !settings->getIsInReview() && !settings->getIsDebug();
    // With neither review nor debug set, the start flag does not matter; with either one set, the
    // task goes out only after the start flag is on.
    if (!plain && !settings->getisStart()) return;
    JsonWriter param;
    // Null is tested first because no std::string can be built from it. addValue then checks and
    // inserts in one step, so a refused text leaves param empty and nothing is sent.
    if (!config || !param.addValue("BannerAD_Config", config)) {
        ENG_LOG_ERROR("initBannerAd refused: the banner configuration is no single JSON value");
        return;
    }
    // The task gets the bare member, "BannerAD_Config": followed by the configuration, without the
    // braces that toString() would add.
    JavaPlatform::callStaticVoidMethod("ad", "initBannerAd", param.getMembers().c_str());
}

void PlatformHandler::showBannerAd() {
    if (bannerAllowed()) JavaPlatform::callStaticVoidMethod("ad", "showBannerAd");
}

void PlatformHandler::closeBannerAd() {
    if (bannerAllowed()) JavaPlatform::callStaticVoidMethod("ad", "closeBannerAd");
}

bool PlatformHandler::bannerAllowed() {
    GameConfig* settings = GameConfig::getInstance();
    // Review is tested before debug, so with both set the answer is false even when the start flag
    // is on.
    if (settings->getIsInReview()) return false;
    if (settings->getIsDebug()) return settings->getisStart();
    return true;
}

std::string PlatformHandler::getSDCardRootPath() {
    return JavaPlatform::callStaticStringMethod("getSDCardRootPath");
}

void PlatformHandler::isMusiced(bool isMusic, bool isAndGame3) {
    GameConfig* settings = GameConfig::getInstance();
    settings->setIsAndGame3(isAndGame3);
    settings->setIsMusic(isMusic);
    // Without isAndGame3 the store keeps its earlier value, and playMusic goes on following that
    // one rather than the flag just set in GameConfig.
    if (!settings->getIsAndGame3()) return;
    auto& store = eng::UserDefault::getInstance();
    store.setBoolForKey(kMusicKey, isMusic);
    store.flush();
}

void PlatformHandler::playMusic(const char* name) {
    // The default of true lets music play on a fresh install, before any "isMusic" value has been
    // stored.
    if (!name || !eng::UserDefault::getInstance().getBoolForKey(kMusicKey, true)) return;
    eng::AudioEngine::getInstance().playBackgroundMusic(name, true);
}

void PlatformHandler::createMoreGame(bool isMoreGame, bool isNamed) {
    GameConfig* settings = GameConfig::getInstance();
    settings->setIsMoreGame(isMoreGame);
    settings->setIsNamed(isNamed);
}

void PlatformHandler::setAdList(std::string adList, std::string adListDefault, std::string bannerAdList,
                                std::string bannerAdListDefault, bool isStart) {
    GameConfig* settings = GameConfig::getInstance();
    // The four texts arrive by value and are moved on, so they are spent after these calls and
    // must not be read again here.
    settings->setAdList(std::move(adList));
    settings->setAdList_default(std::move(adListDefault));
    settings->setBannerAdList(std::move(bannerAdList));
    settings->setBannerAdList_default(std::move(bannerAdListDefault));
    settings->setisStart(isStart);
}

bool PlatformHandler::getIsInReview() {
    return GameConfig::getInstance()->getIsInReview();
}

bool PlatformHandler::initInterstitialAdWithCallback() {
    GameConfig* settings = GameConfig::getInstance();
    if (!settings->getIsInReview() && !settings->getIsDebug()) return false;
    return settings->getisStart();
}
