/*
 * Drives a small stage scene through losses, wins, restarts and pauses, and checks what each
 * leaves behind: stored progress, labels, advert requests, trace events and overlays. A test runs
 * the scene, usually gives it a world and stage, and then lets time pass in steps. Losing needs
 * only waiting, as nothing stops the hero's fall, while a win is requested from the stage layer.
 * Replaying is possible only once the loss overlay exists. Tests that need several runs start the
 * scene again, and what is stored or shared carries over between them.
 */
#include <gtest/gtest.h>

#include "FixtureStageLayer.h"
#include "FixtureStageScene.h"
#include "RecordingHost.h"
#include "StageTestBed.h"
#include "app/GameConfig.h"
#include "app/JavaPlatform.h"
#include "app/LocalizeManager.h"
#include "app/StageProgress.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "physics/Player.h"
#include "stage/DPadLayer.h"
#include "stage/OptionLayer.h"
#include "stage/PlatformStageLayer.h"
#include "stage/RestartLayer.h"
#include "stage/StageProbe.h"
#include "stage/WinLayer.h"
#include "stages/Stage3_3Layer.h"

namespace {

// The labels among a node's children, by text.
std::vector<std::string> labelTexts(const eng::Node* node) {
    // Looks at direct children only; a label deeper in the tree is not listed.
    std::vector<std::string> texts;
    for (eng::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<eng::LabelTTF*>(child)) texts.push_back(label->getString());
    }
    return texts;
}

class PlatformStageSceneTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        // Twenty rows of forty empty cells, written before a test starts the stage.
        writeMap("fixture.tmx", std::vector<std::string>(20, std::string(40, '.')));
        JavaPlatform::setHost(&host);
    }
    void TearDown() override {
        JavaPlatform::setHost(nullptr);
        StageTestBed::TearDown();
    }
    // The level is set on a scene that is already running, then one frame passes. `scene` points
    // to the newest run, so pointers taken from an earlier one must not be used after this.
    FixtureStageScene* start(int world, int stage) {
        scene = runFixtureStage();
        scene->setLevel(world, stage);
        steps(1);
        return scene;
    }
    // The hero falls out of a map without ground; the overlay is up 1.0 s later.
    void dieAndWait() { seconds(2); }
    void winAndWait() {
        // Asks the layer for the win directly, then allows a second for the overlay to come up.
        scene->getPlatformStageLayer()->gotoWin();
        seconds(1);
    }
    int interstitialRequests() const {
        int requests = 0;
        // Each call adds 0 or 1, by whether its text names the task. Preparing an advert has
        // another name and is not counted.
        for (const auto& [method, json] : host.calls)
            requests += json.find("showInterstitialAd") != std::string::npos;
        return requests;
    }
    // Acts as a press on the restart button. The overlay must exist, so this comes after
    // dieAndWait.
    void replay() { scene->getRestartLayer()->restartCallback(nullptr); }

    // Registered by address, which is why TearDown withdraws it before this object is gone.
    RecordingHost host;
    FixtureStageScene* scene = nullptr;
};

TEST_F(PlatformStageSceneTest, AWinRaisesTheStoredProgressToTheNextStageOnly) {
    // A world ends with its sixth stage, so winning 2-6 leads to 3-1 and 4-6 to 5-1, while 1-3
    // leads to 1-4. Progress never goes back: with 4-2 stored, a win in 2-6 leaves 4-2.
    const struct {
        StageId won;
        StageId stored;
        StageId expected;
    } cases[] = {
        {{2, 6}, {1, 1}, {3, 1}},
        {{2, 6}, {4, 2}, {4, 2}},
        {{4, 6}, {4, 6}, {5, 1}},
        {{1, 3}, {1, 3}, {1, 4}},
    };
    for (const auto& c : cases) {
        eng::UserDefault& store = eng::UserDefault::getInstance();
        store.setIntegerForKey("Played_To_Big", c.stored.world);
        store.setIntegerForKey("Played_To_Small", c.stored.stage);
        store.flush();
        start(c.won.world, c.won.stage);
        winAndWait();
        ASSERT_NE(scene->getWinLayer(), nullptr);
        EXPECT_TRUE(scene->getWinLayer()->isShown());
        // Read back from the file, as the next launch would.
        store.setDirectory(store.getDirectory());
        EXPECT_EQ(StageProgress::load(), c.expected) << c.won.world << "-" << c.won.stage;
        // Ends this run so that the next case starts without a scene.
        eng::Director::getInstance().end();
    }
}

// The scene is run without setLevel, so the win belongs to no known stage. The store is read again
// from its file and must still give the starting point, 1-1.
TEST_F(PlatformStageSceneTest, AStageWithoutIdentityStoresNoProgress) {
    scene = runFixtureStage();
    steps(1);
    winAndWait();
    eng::UserDefault& store = eng::UserDefault::getInstance();
    store.setDirectory(store.getDirectory());
    EXPECT_EQ(StageProgress::load(), (StageId{1, 1}));
}

TEST_F(PlatformStageSceneTest, TheNextButtonActsOnceAndOnlyWhileShown) {
    start(1, 2);
    winAndWait();
    WinLayer* win = scene->getWinLayer();
    win->gotoNext(nullptr);
    // The first call has hidden the overlay, so the second must be ignored and the count stays at
    // 1.
    win->gotoNext(nullptr);
    EXPECT_EQ(scene->nextRequests, 1);
    EXPECT_FALSE(win->isShown());
}

TEST_F(PlatformStageSceneTest, AWinStopsThePadAtOnce) {
    start(1, 2);
    PlatformStageLayer* layer = scene->getPlatformStageLayer();
    layer->gotoWin();
    // Checked before a frame has passed: the pad is switched off within gotoWin, not when the
    // overlay appears.
    EXPECT_FALSE(scene->getDPadLayer()->isTouchEnabled());
    // A touch on the pad's arrow is only queued here and delivered by the next step; the hero must
    // still have no direction.
    eng::TouchDispatcher::getInstance().queueBegan(1, eng::Vec2(50, 48));
    steps(1);
    EXPECT_EQ(layer->getPlayer()->getDirection(), 0);
}

TEST_F(PlatformStageSceneTest, TheLevelLabelNamesTheStage) {
    start(3, 5);
    EXPECT_EQ(labelTexts(scene->getOptionLayer()), (std::vector<std::string>{"Level 3-5"}));
    // A restart labels the new strip once, with the identity kept.
    dieAndWait();
    replay();
    // Comparing the whole list would also show a second label, left over or added twice.
    EXPECT_EQ(labelTexts(scene->getOptionLayer()), (std::vector<std::string>{"Level 3-5"}));
    eng::Director::getInstance().end();
    // Run without start(), so no level has been set yet.
    scene = runFixtureStage();
    EXPECT_TRUE(labelTexts(scene->getOptionLayer()).empty()) << "no label before the identity is known";
}

TEST_F(PlatformStageSceneTest, TheSpeakerIsOffOnlyWhenBothSwitchesAre) {
    const struct {
        bool music, sounds;
        const char* image;
    } cases[] = {
        {true, false, "Thumb_speaker.png"},
        {false, true, "Thumb_speaker.png"},
        {false, false, "Thumb_speaker_disable.png"},
    };
    for (const auto& c : cases) {
        // Stored before the stage starts, because the strip chooses the speaker picture from the
        // switches when it is built.
        eng::UserDefault::getInstance().setBoolForKey("Switch_Music", c.music);
        eng::UserDefault::getInstance().setBoolForKey("Switch_Sounds", c.sounds);
        start(1, 1);
        auto* normal = static_cast<eng::Sprite*>(scene->getOptionLayer()->getSpeakerBtn()->getNormalImage());
        EXPECT_EQ(normal->getImageName(), c.image);
        eng::Director::getInstance().end();
    }
}

TEST_F(PlatformStageSceneTest, TheSpeakerSwitchesSoundAndMusicTogether) {
    start(1, 1);
    OptionLayer* option = scene->getOptionLayer();
    option->menuSpeakerCallback(nullptr);
    auto* normal = static_cast<eng::Sprite*>(option->getSpeakerBtn()->getNormalImage());
    EXPECT_EQ(normal->getImageName(), "Thumb_speaker_disable.png");
    // The default passed in is the opposite of the value expected, here and below, so a switch
    // that was never stored fails the check.
    EXPECT_FALSE(eng::UserDefault::getInstance().getBoolForKey("Switch_Music", true));
    EXPECT_FALSE(eng::UserDefault::getInstance().getBoolForKey("Switch_Sounds", true));
    option->menuSpeakerCallback(nullptr);
    EXPECT_TRUE(eng::UserDefault::getInstance().getBoolForKey("Switch_Sounds", false));
}

TEST_F(PlatformStageSceneTest, AdvertsAreAskedForEveryKthLossAndWinCountedApart) {
    // The 2 is the number of losses per advert and the final 1 the number of wins.
    GameConfig::getInstance()->initOnlineKey(2, 100, 100, 100, 1);
    start(1, 1);
    // With an advert on every second loss, losses 1 to 4 give totals of 0, 1, 1 and 2. The count
    // therefore has to survive the replay between them.
    const int expected[] = {0, 1, 1, 2};
    for (int want : expected) {
        dieAndWait();
        EXPECT_EQ(interstitialRequests(), want);
        replay();
    }
    winAndWait();
    // The win adds one to the two requests from the losses. It follows its own count, so the four
    // losses before it do not matter.
    EXPECT_EQ(interstitialRequests(), 3) << "a win threshold of 1 asks on every win";
}

TEST_F(PlatformStageSceneTest, TheHintReplacesTheHeadWhenTheStageHasOne) {
    start(1, 3);
    dieAndWait();
    EXPECT_EQ(scene->getRestartLayer()->getHintButton(), nullptr) << "no hint, no button";
    replay();
    // Set on the running scene after the replay, so the overlay of the next loss is the first to
    // have a hint to offer.
    scene->prompt = "Jump twice";
    dieAndWait();
    RestartLayer* lose = scene->getRestartLayer();
    ASSERT_NE(lose->getHintButton(), nullptr);
    // Pressing the button hides the head and puts the hint text in its place.
    lose->getHintButton()->activate();
    EXPECT_FALSE(lose->getHead()->isVisible());
    ASSERT_NE(lose->getPromptText(), nullptr);
    EXPECT_EQ(lose->getPromptText()->getString(), "Jump twice");
}

// The stage's English hint gives way to the string table's words for it, by world and stage.
TEST_F(PlatformStageSceneTest, TheHintIsInThePlayersLanguageWhereTheTableHasIt) {
    LocalizeManager* strings = LocalizeManager::sharedInstance();
    const eng::ValueMap* table = strings->getLocalizeDictionary();
    // A copy, not the pointer, because the shared table is replaced on the next line. It is empty
    // if no table was loaded.
    const std::optional<eng::ValueMap> before = table ? std::optional<eng::ValueMap>(*table) : std::nullopt;
    // The key is made from the world and stage, hint_1_3 for stage 1-3. The table's text wins over
    // the prompt set on the scene below.
    strings->setLocalizeDictionary(eng::ValueMap{{"hint_1_3", eng::Value("二回跳べ")}});
    start(1, 3);
    scene->prompt = "Jump twice";
    dieAndWait();
    RestartLayer* lose = scene->getRestartLayer();
    ASSERT_NE(lose->getHintButton(), nullptr);
    lose->getHintButton()->activate();
    ASSERT_NE(lose->getPromptText(), nullptr);
    EXPECT_EQ(lose->getPromptText()->getString(), "二回跳べ");
    // Puts the shared table back, or the state of having none, for the tests that follow.
    strings->setLocalizeDictionary(before);
}

TEST_F(PlatformStageSceneTest, EveryLifeOfAKnownStageIsTraced) {
    start(2, 3);
    // Set before the death, so the second life has to begin from it.
    scene->setSavePoint(eng::Vec2(480, 96));
    dieAndWait();
    replay();
    const auto starts = events("stage");
    // One event for the first start and one for the replay, both with the same world and stage.
    ASSERT_EQ(starts.size(), 2u);
    for (const auto& start : starts) {
        EXPECT_EQ(intField(start.fields, "world"), 2);
        EXPECT_EQ(intField(start.fields, "stage"), 3);
    }
    // The third field is the x of the save point, 480, carried over into the second life.
    EXPECT_EQ(std::get<double>(starts[1].fields[2].second), 480);
}

TEST_F(PlatformStageSceneTest, DumpsShowTheHeroTheScoreAndTheSavePoint) {
    start(1, 1);
    eng::TraceFields fields;
    // Nothing but the list to fill is passed in, so the probe has to find the running stage by
    // itself.
    StageProbe::addDumpFields(fields);
    std::vector<std::string> keys;
    for (const auto& field : fields) keys.push_back(field.first);
    // Compares the order of the names as well as the set.
    EXPECT_EQ(keys, (std::vector<std::string>{"x", "y", "vx", "vy", "air", "dead", "control", "onfoot", "iq",
                                              "props", "save_x", "save_y", "view_x", "view_y", "layer_nodes",
                                              "scene_nodes", "func"}));
}

TEST_F(PlatformStageSceneTest, TheKeyFlagFollowsTheLastStageLayerBuilt) {
    // Both flags are static and outlive a stage. Building stage 2-1 must clear the first and leave
    // the second as it is.
    Stage3_3Layer::m_bNeedKeyInHomePage = true;
    Stage3_3Layer::m_bActivatedRightKey = true;
    start(2, 1);
    EXPECT_FALSE(Stage3_3Layer::m_bNeedKeyInHomePage);
    EXPECT_TRUE(Stage3_3Layer::m_bActivatedRightKey) << "only stage 3-3 spends the key";
    // Cleared by hand, since nothing in this test resets it and later tests would see it set.
    Stage3_3Layer::m_bActivatedRightKey = false;
}

}  // namespace

namespace {

// The hero falls out of the fixture map: the death and its overlay wait while the stage is paused.
// The pause panel's pictures are loaded at the first pause, not with the stage; where they are
// missing, the stage plays on without pausing.
TEST_F(PlatformStageSceneTest, ThePausePanelIsMadeAtTheFirstPause) {
    start(1, 2);
    scene->pauseGame();
    // The panel's picture cannot be found yet, so the pause is refused and the stage plays on. The
    // cache keeps the name among the failed images.
    EXPECT_FALSE(scene->isGamePaused());
    EXPECT_EQ(eng::TextureCache::getInstance().getFailedImages().count("Pause_board.png"), 1u);

    std::vector<std::string> paths = eng::FileUtils::getInstance().getSearchPaths();
    paths.push_back(RESOURCES_DIR);
    eng::FileUtils::getInstance().setSearchPaths(paths);
    // Empties the cache, so the null check below shows that starting the stage did not load the
    // picture.
    eng::TextureCache::getInstance().removeAllTextures();
    start(1, 3);
    EXPECT_EQ(eng::TextureCache::getInstance().textureForKey("Pause_board.png"), nullptr);
    scene->pauseGame();
    EXPECT_TRUE(scene->isGamePaused());
    EXPECT_NE(eng::TextureCache::getInstance().textureForKey("Pause_board.png"), nullptr);
}

TEST_F(PlatformStageSceneTest, APausedStageStandsStillAndTheOverlaysRefuseThePanel) {
    // The panel's pictures come from the game's resources.
    std::vector<std::string> paths = eng::FileUtils::getInstance().getSearchPaths();
    // Added before the pause, as the panel cannot be made without its pictures.
    paths.push_back(RESOURCES_DIR);
    eng::FileUtils::getInstance().setSearchPaths(paths);
    start(1, 2);
    PlatformStageLayer* layer = scene->getPlatformStageLayer();
    const float y = layer->getPlayer()->getPositionY();
    scene->pauseGame();
    ASSERT_TRUE(scene->isGamePaused());
    // Longer than the two seconds dieAndWait allows for a fall and its overlay, so a stage that
    // kept running would have moved the hero and shown the overlay.
    seconds(3);
    EXPECT_EQ(layer->getPlayer()->getPositionY(), y);
    EXPECT_EQ(scene->getRestartLayer(), nullptr);
    // A tap on the pad's arrow goes no further than the panel.
    eng::TouchDispatcher::getInstance().queueBegan(1, eng::Vec2(50, 48));
    // Delivers the touch while the panel is up. The direction is checked after resuming, so a
    // press that was held back and acted on later would show too.
    steps(1);
    eng::TouchDispatcher::getInstance().queueEnded(1, eng::Vec2(50, 48));
    scene->resumeGame();
    EXPECT_FALSE(scene->isGamePaused());
    EXPECT_EQ(layer->getPlayer()->getDirection(), 0);
    // After resuming, the fall goes on and ends in the usual loss.
    dieAndWait();
    ASSERT_NE(scene->getRestartLayer(), nullptr);
    EXPECT_TRUE(scene->getRestartLayer()->isShown());
    // With the loss overlay up, a request to pause must change nothing.
    scene->pauseGame();
    EXPECT_FALSE(scene->isGamePaused());
}

}  // namespace
