// The desktop and headless builds' host: no adverts ever, and "gameExit" ends the game cleanly.

#include <gtest/gtest.h>

#include "HostFixture.h"
#include "app/DesktopHost.h"
#include "app/GameConfig.h"
#include "app/JavaPlatform.h"
#include "app/PlatformHandler.h"
#include "engine/UserDefault.h"

namespace {

using DesktopHostTest = HostFixture<DesktopHost>;

TEST_F(DesktopHostTest, OnlineKeyIsAnsweredWithThresholdsNeverReached) {
    GameConfig* config = GameConfig::getInstance();
    // All five thresholds start at 1, so the checks below fail for any threshold that the host's
    // answer does not replace.
    config->initOnlineKey(1, 1, 1, 1, 1);
    PlatformHandler::getInstance()->getOnlineKey();
    int never = GameConfig::kNoAdvertThreshold;
    EXPECT_EQ(config->getLoseCount(), never);
    EXPECT_EQ(config->getSelectCount(), never);
    EXPECT_EQ(config->getMainCount(), never);
    EXPECT_EQ(config->getHomeCount(), never);
    EXPECT_EQ(config->getWinCount(), never);
}

TEST_F(DesktopHostTest, GameExitFlushesTheStoreAndAsksTheLoopToStop) {
    eng::UserDefault::getInstance().setIntegerForKey("Launch_Count", 4);
    PlatformHandler::getInstance()->showInterstitialAd(0, 0);
    PlatformHandler::getInstance()->moreGame();
    // Neither the advert nor the more-games request may stop the loop. This is checked before
    // exitGame(), so the flag seen afterwards can come from that call alone.
    EXPECT_FALSE(host.isExitRequested());
    PlatformHandler::getInstance()->exitGame();
    EXPECT_TRUE(host.isExitRequested());
    store.reload();
    // The default 0 differs from the stored 4, so a value that did not survive the reload shows up
    // as a failure.
    EXPECT_EQ(eng::UserDefault::getInstance().getIntegerForKey("Launch_Count", 0), 4);
}

TEST_F(DesktopHostTest, WhereTheGameMayNotEndGameExitOnlySaves) {
    host.setExitAllowed(false);
    eng::UserDefault::getInstance().setIntegerForKey("Launch_Count", 6);
    // Saving must not depend on the permission to end: the same call leaves the flag alone here,
    // yet the 6 has to be there after the reload.
    PlatformHandler::getInstance()->exitGame();
    EXPECT_FALSE(host.isExitRequested());
    store.reload();
    EXPECT_EQ(eng::UserDefault::getInstance().getIntegerForKey("Launch_Count", 0), 6);
}

TEST_F(DesktopHostTest, OtherTasksAnswerNothing) {
    EXPECT_EQ(PlatformHandler::getInstance()->getSDCardRootPath(), "");
    EXPECT_FALSE(JavaPlatform::callStaticBooleanMethod("isOnline"));
    // A text that only looks like an exit task does not end the game.
    host.execTask(R"({ "group": "common", "func": "gameExit2", "param": {"func": "gameExit"} })");
    // The bare function name, without the JSON object around it, must not count as an exit task
    // either.
    host.execTask("gameExit");
    EXPECT_FALSE(host.isExitRequested());
}

}  // namespace
