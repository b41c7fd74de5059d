// The title and the stage selection as their screens are built: the advert pacing of each, the
// title's poster and the selection's first page.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "RecordingHost.h"
#include "app/GameConfig.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/FontLibrary.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/MenuItemSprite.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"
#include "menus/StageSelectLayer.h"
#include "menus/StageSelectScene.h"
#include "menus/StartupLayer.h"
#include "menus/StartupScene.h"
#include "stages/Stage3_3Layer.h"

namespace {

// Turns the trace into a short list in events_: host: plus the JSON of each task sent, and sfx:
// plus the name of each sound played. Tests clear the list just before the step they examine.
class MenuScreensTest : public HostFixture<RecordingHost> {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the recording host is in place
        // for the whole test.
        HostFixture::SetUp();
        searchPaths_ = eng::FileUtils::getInstance().getSearchPaths();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        eng::AudioEngine::getInstance().setBackend(std::make_unique<eng::HeadlessAudioBackend>());
        observer_ = eng::Trace::getInstance().addObserver(
            [this](const std::string& ev, const eng::TraceFields& fields) {
                for (const auto& [key, value] : fields) {
                    if (ev == "host" && key == "json")
                        events_.push_back("host:" + std::get<std::string>(value));
                    if (ev == "sfx" && key == "name")
                        events_.push_back("sfx:" + std::get<std::string>(value));
                }
            });
        // These flags, the first-visit mark and the page are static and outlive a screen, so each
        // test starts from known values.
        Stage3_3Layer::m_bNeedKeyInHomePage = false;
        Stage3_3Layer::m_bActivatedRightKey = false;
        StageSelectLayer::sFirstVisit = true;
        StageSelectLayer::sCurrentIndex = 0;
    }
    void TearDown() override {
        // The observer captures this fixture, so it is removed before anything else is taken down.
        eng::Trace::getInstance().removeObserver(observer_);
        // Lets go of the screens still waiting in the pool before the fonts and textures are
        // dropped.
        eng::AutoreleasePool::getInstance().drain();
        // The stage numbers are font labels; fontconfig is let go like at exit.
        eng::FontLibrary::getInstance().closeAll();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance().setSearchPaths(searchPaths_);
        Stage3_3Layer::m_bNeedKeyInHomePage = false;
        Stage3_3Layer::m_bActivatedRightKey = false;
        HostFixture::TearDown();
    }

    // Builds a screen `builds` times; per build 'A' when it asked for an advert, '.' otherwise,
    // each after a '-' when the screen could not be made.
    template <typename Screen>
    std::string adverts(int builds) {
        std::string pattern;
        for (int i = 0; i < builds; ++i) {
            // Cleared for each build, so that an advert counts only for the build that asked for
            // it.
            events_.clear();
            if (!Screen::create()) pattern += '-';
            bool asked = false;
            for (const std::string& event : events_)
                asked = asked || event.find("showInterstitialAd") != std::string::npos;
            // One mark per build, after the optional dash: three good builds with an advert on the
            // third give ..A, and a failed build that still asked gives -A.
            pattern += asked ? 'A' : '.';
        }
        // Drained only after the last build, so the screens of one call are not released between
        // builds.
        eng::AutoreleasePool::getInstance().drain();
        return pattern;
    }

    std::vector<std::string> events_;
    int observer_ = 0;
    std::vector<std::string> searchPaths_;
};

// With a threshold of 3, builds 1 and 2 only count and build 3 asks, after which counting starts
// afresh. Six is a multiple of every threshold used, so each pattern ends on an advert.
TEST_F(MenuScreensTest, EveryKthBuildOfAScreenAsksForAnAdvert) {
    struct Case {
        int threshold;
        const char* pattern;
    };
    const Case cases[] = {{2, ".A.A.A"}, {3, "..A..A"}, {1, "AAAAAA"}};
    for (const Case& c : cases) {
        // A new configuration starts its counts at zero, so the builds of the previous case cannot
        // shift the pattern.
        GameConfig::destroy();
        // Only the title's (main) and the selection's (select) counts matter here.
        GameConfig::getInstance()->initOnlineKey(100, c.threshold, c.threshold, 100, 100);
        EXPECT_EQ(adverts<StartupScene>(6), c.pattern) << "title, threshold " << c.threshold;
        EXPECT_EQ(adverts<StageSelectScene>(6), c.pattern) << "selection, threshold " << c.threshold;
        EXPECT_EQ(GameConfig::getInstance()->getHomeNum(), 0);
    }
}

TEST_F(MenuScreensTest, LostButtonPicturesLeaveNoScreenButTheSelectionStillCounts) {
    // A threshold of 1 makes the very first build due for an advert, so one attempt per screen is
    // enough.
    GameConfig::getInstance()->initOnlineKey(100, 1, 1, 100, 100);
    eng::FileUtils::getInstance().setSearchPaths({"/nonexistent/gullible-resources"});
    // The title fails before it asks for its advert, while the selection has already asked when it
    // fails.
    EXPECT_EQ(adverts<StartupScene>(1), "-.");
    EXPECT_EQ(adverts<StageSelectScene>(1), "-A");
    // A failed build does not use up the first visit, so the next selection that succeeds still
    // picks its opening page from the progress.
    EXPECT_TRUE(StageSelectLayer::sFirstVisit);
}

// keyAtBuild decides the picture; keyAtTap decides the sound, whether the right key is handed over
// and whether the poster stays visible. The third row sets them apart.
TEST_F(MenuScreensTest, ThePosterIsChosenAtBuildAndTheTapReadsTheFlagAgain) {
    struct Case {
        bool keyAtBuild;
        bool keyAtTap;
        const char* picture;
        const char* sound;
        bool rightKey;
        bool shownAfterTap;
    };
    const Case cases[] = {
        {false, false, "Startup_herface1.png", "sfx:Audio_cnm_hurt.mp3", false, true},
        {true, true, "Stage3_3_key_right_large1.png", "sfx:Audio_gold.mp3", true, false},
        // Another stage was built since: the key picture stays, but the tap no longer hands it over.
        {true, false, "Stage3_3_key_right_large1.png", "sfx:Audio_cnm_hurt.mp3", false, true},
    };
    for (const Case& c : cases) {
        Stage3_3Layer::m_bNeedKeyInHomePage = c.keyAtBuild;
        Stage3_3Layer::m_bActivatedRightKey = false;
        StartupLayer* title = StartupLayer::create();
        ASSERT_NE(title, nullptr);
        eng::MenuItemSprite* poster = title->getPosterItem();
        EXPECT_EQ(static_cast<eng::Sprite*>(poster->getNormalImage())->getImageName(), c.picture);

        // Changed between build and tap, so a poster that remembered the value from its build
        // would fail the third row.
        Stage3_3Layer::m_bNeedKeyInHomePage = c.keyAtTap;
        // Drops whatever the build recorded, so that the list below holds the tap's events alone.
        events_.clear();
        poster->activate();
        // Compares the whole list: the tap plays exactly one sound and sends no task to the host.
        EXPECT_EQ(events_, std::vector<std::string>{c.sound}) << c.picture;
        EXPECT_EQ(Stage3_3Layer::m_bActivatedRightKey, c.rightKey) << c.picture;
        EXPECT_EQ(poster->isVisible(), c.shownAfterTap) << c.picture;
    }
}

// Neither flag is reset between the visits, so the second tap finds the right key already handed
// over and must leave it so.
TEST_F(MenuScreensTest, TakingTheKeyTwiceLeavesOneFlag) {
    Stage3_3Layer::m_bNeedKeyInHomePage = true;
    for (int visit = 0; visit < 2; ++visit) {
        StartupLayer* title = StartupLayer::create();
        ASSERT_NE(title, nullptr);
        title->getPosterItem()->activate();
        EXPECT_TRUE(Stage3_3Layer::m_bActivatedRightKey);
    }
}

TEST_F(MenuScreensTest, TheFirstSelectionOpensOnTheFurthestWorldAndLaterOnesWhereItWasLeft) {
    struct Case {
        bool stored;
        int world;
        float page;
        bool leftThumb;
        bool rightThumb;
    };
    // The page is the world less one, kept within 0 to 3: world 2 opens page 1, world 5 stops at
    // page 3, and -7 falls back to page 0. The left thumb is off on the first page and the right
    // one on the last.
    const Case cases[] = {
        {false, 0, 0, false, true}, {true, 1, 0, false, true}, {true, 2, 1, true, true},
        {true, 4, 3, true, false},  {true, 5, 3, true, false}, {true, 0, 0, false, true},
        {true, -7, 0, false, true},
    };
    for (const Case& c : cases) {
        StageSelectLayer::sFirstVisit = true;
        // No row expects page 2, so an index left untouched by the first visit would be noticed.
        StageSelectLayer::sCurrentIndex = 2;
        eng::UserDefault& store = eng::UserDefault::getInstance();
        store.setIntegerForKey("Played_To_Big", c.stored ? c.world : 1);
        StageSelectLayer* selection = StageSelectLayer::create();
        ASSERT_NE(selection, nullptr);
        EXPECT_EQ(StageSelectLayer::sCurrentIndex, c.page) << "world " << c.world;
        // Pages lie 800 points apart and the layer moves left to show them: page 3 puts it at
        // -2400.
        EXPECT_EQ(selection->getScrollLayer()->getPositionX(), -800 * c.page) << "world " << c.world;
        EXPECT_EQ(selection->getLeftThumb()->isEnabled(), c.leftThumb) << "world " << c.world;
        EXPECT_EQ(selection->getRightThumb()->isEnabled(), c.rightThumb) << "world " << c.world;
        EXPECT_FALSE(StageSelectLayer::sFirstVisit);

        // Later builds keep the page, whatever the progress says now.
        store.setIntegerForKey("Played_To_Big", 3);
        // World 3 would open page 2, which no row expects, so a build that read the progress again
        // would fail the check below.
        StageSelectLayer::create();
        EXPECT_EQ(StageSelectLayer::sCurrentIndex, c.page) << "world " << c.world;
    }
}

}  // namespace
