// The five advert pacing counters: every k-th event asks the host for a full-screen advert.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "HostFixture.h"
#include "RecordingHost.h"
#include "app/GameConfig.h"
#include "app/JavaPlatform.h"
#include "app/PlatformHandler.h"

namespace {

using AdEvent = GameConfig::AdEvent;

class AdvertPacingTest : public HostFixture<RecordingHost> {
protected:
    // Runs `events` events and gives, per event, 'A' when an advert was asked for and '.' otherwise.
    std::string pace(AdEvent event, int events) {
        std::string pattern;
        for (int i = 0; i < events; ++i) {
            size_t before = host.calls.size();
            PlatformHandler::getInstance()->paceInterstitialAd(event);
            pattern += host.calls.size() > before ? 'A' : '.';
        }
        return pattern;
    }
};

TEST_F(AdvertPacingTest, EveryKthEventAsks) {
    struct Case {
        int threshold;
        const char* pattern;
    };
    const Case cases[] = {{0, "AAAAAAAAA"}, {1, "AAAAAAAAA"}, {3, "..A..A..A"}, {-2, "AAAAAAAAA"}};
    const AdEvent events[] = {AdEvent::Lose, AdEvent::Select, AdEvent::Main, AdEvent::Home, AdEvent::Win};
    for (const Case& c : cases) {
        GameConfig::destroy();
        GameConfig::getInstance()->initOnlineKey(c.threshold, c.threshold, c.threshold, c.threshold,
                                                 c.threshold);
        for (AdEvent event : events) {
            EXPECT_EQ(pace(event, 9), c.pattern) << "threshold " << c.threshold << ", event " << int(event);
        }
    }
    EXPECT_EQ(host.calls.back().second, R"({ "group": "ad", "func": "showInterstitialAd", "param": {} })");
}

TEST_F(AdvertPacingTest, CountersAreSeparateAndResetAfterAnAdvert) {
    GameConfig* config = GameConfig::getInstance();
    config->initOnlineKey(3, 2, 5, 4, 6);
    EXPECT_EQ(pace(AdEvent::Lose, 2), "..");
    EXPECT_EQ(pace(AdEvent::Win, 5), ".....");
    EXPECT_EQ(config->getLoseNum(), 2);
    EXPECT_EQ(pace(AdEvent::Lose, 1), "A");
    EXPECT_EQ(config->getLoseNum(), 0);
    EXPECT_EQ(config->getWinNum(), 5);
    EXPECT_EQ(config->getSelectNum(), 0);
    // The foreground check reads and writes the home counter through its accessors.
    config->setHomeNum(3);
    EXPECT_EQ(pace(AdEvent::Home, 1), "A");
    EXPECT_EQ(config->getHomeNum(), 0);
}

TEST_F(AdvertPacingTest, NoAdvertBeforeTheHostAnswers) {
    GameConfig* config = GameConfig::getInstance();
    EXPECT_EQ(config->getMainCount(), GameConfig::kNoAdvertThreshold);
    EXPECT_EQ(pace(AdEvent::Main, 50), std::string(50, '.'));
    // A counter at its limit stays there instead of overflowing, and still asks once due.
    config->setMainNum(INT_MAX - 1);
    EXPECT_EQ(pace(AdEvent::Main, 1), "A");
    config->setMainCount(INT_MAX);
    config->setMainNum(INT_MAX);
    EXPECT_EQ(pace(AdEvent::Main, 2), "A.");
}

}  // namespace
