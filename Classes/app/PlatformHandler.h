#pragma once

#include <string>

#include "app/GameConfig.h"
#include "app/SharedInstance.h"
#include "engine/Ref.h"

// The host tasks the game needs (advert pacing values, full-screen and banner adverts, leaving
// the game) and the settings the host pushes in, one per process.
class PlatformHandler : public eng::Ref {
public:
    // Created on first use; lives until destroy().
    static PlatformHandler* getInstance();
    static void destroy();

    // Asks the host for the five advert thresholds; it answers through initOnlineKey.
    void getOnlineKey();
    // Lets the host prepare a full-screen advert. Call after getOnlineKey.
    void initInterstitialAd();
    // Asks the host for a full-screen advert; both numbers are ignored.
    void showInterstitialAd(int, int);
    // Counts one event of the pacing table and asks for a full-screen advert when it is due.
    void paceInterstitialAd(GameConfig::AdEvent event);
    // Asks the host to end the game.
    void exitGame();
    void onkeyBackClicked();
    void moreGame();
    void onMoreGame();
    void appPause();

    // Banner tasks, sent only when the review, debug and start flags allow them. The config
    // must be one JSON value; anything else is refused and logged.
    void initBannerAd(const char* config);
    void showBannerAd();
    void closeBannerAd();

    // The host's text; nothing uses it, and it must be checked as a path before anything does.
    std::string getSDCardRootPath();

    // Keeps both flags; with isAndGame3 set, the music flag also goes to the store as "isMusic".
    void isMusiced(bool isMusic, bool isAndGame3);
    // Loops the music straight on the audio engine when "isMusic" (default on) allows it.
    void playMusic(const char* name);
    void createMoreGame(bool isMoreGame, bool isNamed);
    void setAdList(std::string adList, std::string adListDefault, std::string bannerAdList,
                   std::string bannerAdListDefault, bool isStart);
    bool getIsInReview();
    // False unless the review or debug flag is set; then the start flag.
    bool initInterstitialAdWithCallback();

private:
    friend class SharedInstance<PlatformHandler>;
    PlatformHandler() = default;
    // Review mode sends no banner task; debug mode only once the host has started.
    bool bannerAllowed();
};
