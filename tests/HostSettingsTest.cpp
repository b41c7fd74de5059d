// What the host's settings change: the banner gating, the stored host flags and the settings
// kept in GameConfig.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostFixture.h"
#include "RecordingHost.h"
#include "app/GameConfig.h"
#include "app/JavaPlatform.h"
#include "app/PlatformHandler.h"
#include "engine/AudioEngine.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"

namespace {

using HostSettingsTest = HostFixture<RecordingHost>;

// Tries all eight combinations of the three flags and counts the tasks that reach the host. By the
// table, init is sent once the start flag is set, or when neither review nor debug is on. Show and
// close also need review to be off. The interstitial call returns true only when start is set
// together with review or debug.
TEST_F(HostSettingsTest, BannerTasksFollowReviewDebugAndStart) {
    struct Case {
        bool review, debug, start;
        bool initSent, showSent, callbackResult;
    };
    const Case cases[] = {
        {false, false, false, true, true, false},  {false, false, true, true, true, false},
        {false, true, false, false, false, false}, {false, true, true, true, true, true},
        {true, false, false, false, false, false}, {true, false, true, true, false, true},
        {true, true, false, false, false, false},  {true, true, true, true, false, true},
    };
    PlatformHandler* handler = PlatformHandler::getInstance();
    GameConfig* config = GameConfig::getInstance();
    for (const Case& c : cases) {
        config->setIsInReview(c.review);
        config->setIsDebug(c.debug);
        config->setisStart(c.start);
        std::string where = "review " + std::to_string(c.review) + ", debug " + std::to_string(c.debug) +
                            ", start " + std::to_string(c.start);
        host.calls.clear();
        handler->initBannerAd("[1,2]");
        EXPECT_EQ(host.calls.size(), c.initSent ? 1u : 0u) << "init, " << where;
        // Cleared again so that the init task is not counted with the two that follow, one for
        // show and one for close.
        host.calls.clear();
        handler->showBannerAd();
        handler->closeBannerAd();
        EXPECT_EQ(host.calls.size(), c.showSent ? 2u : 0u) << "show and close, " << where;
        EXPECT_EQ(handler->initInterstitialAdWithCallback(), c.callbackResult) << where;
    }
}

TEST_F(HostSettingsTest, ReviewFlagIsStoredAndReadAtCreation) {
    EXPECT_FALSE(PlatformHandler::getInstance()->getIsInReview());
    GameConfig::getInstance()->setIsInReview(true);
    store.reload();
    EXPECT_TRUE(eng::UserDefault::getInstance().getBoolForKey("IsInReview", false));
    // Dropping the object forces the next access to build a new GameConfig, which can know the
    // flag only from the store.
    GameConfig::destroy();
    EXPECT_TRUE(PlatformHandler::getInstance()->getIsInReview());
}

// The steps build on each other. GameConfig takes both flags in every step, but the store changes
// only when isAndGame3 is true: the "on" written in the third step outlasts the false of the
// fourth, and the fifth turns it "off".
TEST_F(HostSettingsTest, MusicFlagReachesTheStoreOnlyWithAndGame3) {
    struct Step {
        bool isMusic, isAndGame3;
        const char* stored;  // "absent", "on" or "off" after the step
    };
    const Step steps[] = {{true, false, "absent"},
                          {false, false, "absent"},
                          {true, true, "on"},
                          {false, false, "on"},
                          {false, true, "off"}};
    PlatformHandler* handler = PlatformHandler::getInstance();
    for (const Step& step : steps) {
        handler->isMusiced(step.isMusic, step.isAndGame3);
        EXPECT_EQ(GameConfig::getInstance()->getIsMusic(), step.isMusic);
        EXPECT_EQ(GameConfig::getInstance()->getIsAndGame3(), step.isAndGame3);
        store.reload();
        auto& values = eng::UserDefault::getInstance();
        // A missing key returns whatever default is passed. Reading true with the default true and
        // false with the default false therefore means that nothing is stored.
        bool absent = values.getBoolForKey("isMusic", true) && !values.getBoolForKey("isMusic", false);
        const char* stored = absent ? "absent" : values.getBoolForKey("isMusic", false) ? "on" : "off";
        EXPECT_STREQ(stored, step.stored) << step.isMusic << ", " << step.isAndGame3;
    }
}

TEST_F(HostSettingsTest, HostTextsAreKeptInTheirPlaces) {
    GameConfig* config = GameConfig::getInstance();
    // These are the values a new GameConfig holds before the host has sent anything.
    EXPECT_EQ(config->getChannels(), "appstore");
    EXPECT_EQ(config->getVersion(), 1001);
    PlatformHandler::getInstance()->setAdList("a", "b", "c", "d", true);
    PlatformHandler::getInstance()->createMoreGame(true, false);
    // Each text is a different letter, so two lists stored in each other's place would change the
    // order of the joined string.
    EXPECT_EQ(config->getAdList() + config->getAdList_default() + config->getBannerAdList() +
                  config->getBannerAdList_default(),
              "abcd");
    EXPECT_TRUE(config->getisStart());
    EXPECT_TRUE(config->getIsMoreGame());
    EXPECT_FALSE(config->getIsNamed());
}

// The first title starts because no music flag has been stored yet. The stage music is held back
// by the flag stored as off, and the last one plays after it is turned on again. A null name
// starts nothing.
TEST_F(HostSettingsTest, PlayMusicObeysTheHostMusicKey) {
    std::vector<std::string> started;
    int id =
        eng::Trace::getInstance().addObserver([&](const std::string& ev, const eng::TraceFields& fields) {
            // The name is taken from the event's first field, which must hold a string, or
            // std::get throws.
            if (ev == "bgm" && !fields.empty()) started.push_back(std::get<std::string>(fields[0].second));
        });
    PlatformHandler* handler = PlatformHandler::getInstance();
    handler->playMusic("Audio_title.mp3");
    handler->playMusic(nullptr);
    handler->isMusiced(false, true);
    handler->playMusic("Audio_stage.mp3");
    handler->isMusiced(true, true);
    handler->playMusic("Audio_end.mp3");
    // The observer writes into a local vector, so it has to be removed before the test returns.
    eng::Trace::getInstance().removeObserver(id);
    eng::AudioEngine::getInstance().stopBackgroundMusic();
    EXPECT_EQ(started, (std::vector<std::string>{"Audio_title.mp3", "Audio_end.mp3"}));
}

}  // namespace
