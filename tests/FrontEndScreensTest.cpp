// The cutscene, settings, about and ending screens as they are built: which missing pictures
// stop a screen from being made, the cutscene's timetable over missing pictures, and the
// settings switches' index rule.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempStore.h"
#include "app/LocalizeManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FocusGroup.h"
#include "engine/FontLibrary.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/LabelTTF.h"
#include "engine/Language.h"
#include "engine/MenuItemToggle.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "menus/AboutLayer.h"
#include "menus/ScreenShortcuts.h"
#include "menus/SettingLayer.h"
#include "menus/StageGameOverLayer.h"
#include "menus/StageGameOverScene.h"
#include "menus/StageStartupCGLayer.h"
#include "menus/StageStartupCGScene.h"

namespace {

namespace fs = std::filesystem;

// The game's resources, as the only search path, less the files a test takes away.
class FrontEndScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run side by side out of each
        // other's folder.
        folder_ = fs::temp_directory_path() / ("gullible-screens-" + std::to_string(::getpid()));
        // Taken before useResourcesWithout() replaces the search paths, so that TearDown() can put
        // the old ones back.
        saved_ = eng::FileUtils::getInstance().getSearchPaths();
        eng::AudioEngine::getInstance().setBackend(std::make_unique<eng::HeadlessAudioBackend>());
        // Starts with the complete resources; a test that needs them all does not have to call
        // this itself.
        useResourcesWithout({});
    }
    void TearDown() override {
        // The order matters: the director lets go of its scene first, then the pool frees the
        // autoreleased nodes, and after that the fonts and textures those nodes drew with are
        // dropped.
        eng::Director::getInstance().end();
        eng::AutoreleasePool::getInstance().drain();
        // The about and settings screens write with font labels; fontconfig is let go like at exit.
        eng::FontLibrary::getInstance().closeAll();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance().setSearchPaths(saved_);
        eng::Language::clearOverride();
        // Removes the links themselves and does not follow them, so the real resources stay where
        // they are.
        fs::remove_all(folder_);
    }

    // Links every resource but the missing ones into a fresh folder and searches only there.
    void useResourcesWithout(const std::vector<std::string>& missing) {
        // A test may call this several times. The links of the previous call have to go first,
        // because creating a link whose name is already there throws.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Looks at the top level only: a subfolder is linked as a whole, so a file inside one
        // cannot be taken away by its name.
        for (const fs::directory_entry& entry : fs::directory_iterator(RESOURCES_DIR)) {
            const std::string name = entry.path().filename().string();
            // Names are compared whole. An empty string in the list matches no entry and so takes
            // nothing away, which the table of cases below uses for its complete runs.
            if (std::find(missing.begin(), missing.end(), name) == missing.end())
                fs::create_symlink(entry.path(), folder_ / name);
        }
        // A picture loaded earlier could otherwise still come from the cache although its link is
        // gone, and the test would not notice the missing file.
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance().setSearchPaths({folder_.string()});
    }

    // As a member it is built before SetUp() and destroyed after TearDown(), so it covers the
    // whole life of the screens.
    TempStore store_;
    fs::path folder_;
    std::vector<std::string> saved_;
};

TEST_F(FrontEndScreensTest, OnlyAMissingButtonPictureStopsAScreen) {
    struct Case {
        const char* language;
        const char* missing;
        // A function rather than a finished result, because the screen may be built only after the
        // language and the resources of its case are in place.
        std::function<bool()> made;
        bool expected;
    };
    const auto cutscene = [] { return StageStartupCGLayer::create() != nullptr; };
    const auto settings = [] { return SettingLayer::create() != nullptr; };
    const auto about = [] { return AboutLayer::create() != nullptr; };
    const auto ending = [] { return StageGameOverLayer::create() != nullptr; };
    // Missing pictures fall into two kinds: those of a needed button give null, and the others
    // leave the screen usable. The language decides too: without StageCG_skip_normal.png the
    // cutscene fails in "en", but in "ja" it is made, since the Japanese variant is still there.
    const Case cases[] = {
        {"en", "", cutscene, true},
        {"en", "StageCG_skip_normal.png", cutscene, false},
        {"en", "StageCG_skip_pressed.png", cutscene, false},
        {"en", "Thumb_speaker.png", cutscene, false},
        {"en", "Thumb_speaker_pressed.png", cutscene, false},
        {"en", "StageCG_bkg1.png", cutscene, true},
        // Without its own variant a language falls back to the plain picture.
        {"ja", "StageCG_skip_normal_ja.png", cutscene, true},
        {"ja", "StageCG_skip_normal.png", cutscene, true},
        {"en", "", settings, true},
        {"en", "Option_btn_back.png", settings, false},
        {"zh", "Option_btn_back_pressed_zh.png", settings, true},
        {"en", "Switch_on.png", settings, true},
        {"en", "Option_gear.png", settings, true},
        {"en", "", about, true},
        {"en", "Option_btn_back_pressed.png", about, false},
        {"zh", "About_lbl_qq.png", about, true},
        // The credits are extra: without their button the screen still shows the rest.
        {"en", "About_btn_credits_pressed.png", about, true},
        {"en", "", ending, true},
        {"en", "Stage_gameover_btn_normal.png", ending, false},
        {"en", "Stage_gameover_btn_pressed.png", ending, false},
        {"en", "Stage_gameover_man.png", ending, true},
        {"en", "Stage_gameover_heart3.png", ending, true},
    };
    for (const Case& c : cases) {
        eng::Language::setOverride(c.language);
        useResourcesWithout({c.missing});
        EXPECT_EQ(c.made(), c.expected) << c.language << " without " << c.missing;
        // Frees the screen of this case before the next one changes the language and the files
        // under it.
        eng::AutoreleasePool::getInstance().drain();
    }
}

TEST_F(FrontEndScreensTest, ScenesWithoutTheirLayerAreNotMade) {
    // One button picture of each scene is gone, so both layers fail to build and each scene has to
    // pass that failure on as null instead of coming up empty.
    useResourcesWithout({"StageCG_skip_pressed.png", "Stage_gameover_btn_pressed.png"});
    EXPECT_EQ(StageStartupCGScene::create(), nullptr);
    EXPECT_EQ(StageGameOverScene::create(), nullptr);
    EXPECT_FALSE(ScreenShortcuts::open("sequel")) << "an unknown screen";
}

TEST_F(FrontEndScreensTest, MissingStoryPicturesLeaveTheScreenEmptyAndTheTimetableRuns) {
    useResourcesWithout({"StageCG_bkg2.png", "StageCG_bkg3.png"});
    StageStartupCGScene* scene = StageStartupCGScene::create();
    ASSERT_NE(scene, nullptr);
    eng::Director& director = eng::Director::getInstance();
    director.runWithScene(scene);
    // The sprite belongs to the scene and is fetched once. The loop looks at this same sprite
    // throughout, which shows that the cutscene changes its picture and does not put a new sprite
    // in its place.
    const eng::Sprite* background = scene->getPlatformStageLayer()->getBKG();
    struct Step {
        // Frames since the previous step, not since the start.
        int frames;
        const char* image;
        float width;
    };
    // Added up, the pictures change by frames 180, 420 and 780. The two missing ones still give
    // the sprite their name but leave it with width 0, and the fourth brings back the full 800, so
    // a gap does not hold up what follows.
    const Step steps[] = {{0, "StageCG_bkg1.png", 800},
                          {180, "StageCG_bkg2.png", 0},
                          {240, "StageCG_bkg3.png", 0},
                          {360, "StageCG_bkg4.png", 800}};
    for (const Step& step : steps) {
        for (int i = 0; i < step.frames; ++i) director.step();
        EXPECT_EQ(background->getImageName(), step.image);
        EXPECT_EQ(background->getContentSize().width, step.width) << step.image;
        EXPECT_EQ(background->getPosition(), eng::Vec2(400, 240)) << "swapped in place";
    }
    // After the 780 frames the cutscene is still the running scene; the missing pictures did not
    // make it end early.
    EXPECT_EQ(director.getRunningScene(), scene);
}

// The about screen and its credits panel say the version that --version says, in the words of
// the player's language.
TEST_F(FrontEndScreensTest, TheAboutScreenShowsTheProgramsVersion) {
    const std::pair<const char*, std::string> cases[] = {
        {"en", std::string("Version ") + GULLIBLE_VERSION},
        {"zh", std::string("版本 ") + GULLIBLE_VERSION},
        {"ja", std::string("バージョン ") + GULLIBLE_VERSION}};
    for (const auto& [language, version] : cases) {
        eng::Language::setOverride(language);
        // Loads the texts again for the language just set. It has to come after the override and
        // before the layer is created, as the labels get their words while the layer is built.
        LocalizeManager::sharedInstance()->initLoad();
        AboutLayer* layer = AboutLayer::create();
        ASSERT_NE(layer, nullptr);
        std::vector<std::string> texts;
        // Held in a std::function and captured by reference so that it can call itself. It does
        // not ask whether a node is visible, so it also finds the labels of a panel that is still
        // closed.
        std::function<void(eng::Node*)> collect = [&](eng::Node* node) {
            if (auto* label = dynamic_cast<eng::LabelTTF*>(node)) texts.push_back(label->getString());
            for (eng::Node* child : node->getChildren()) collect(child);
        };
        collect(layer);
        // Exactly one label is the version text and nothing else; a second one would fail as much
        // as none.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), version), 1) << language;
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [&](const std::string& text) {
                                    // The text must be longer than the version, which keeps the
                                    // label counted above out of this count. With a text of 20
                                    // bytes and a version of 12, the comparison starts at byte 8.
                                    return text.size() > version.size() &&
                                           text.compare(text.size() - version.size(), version.size(),
                                                        version) == 0;
                                }),
                  1)
            << language << ": the panel's title ends with it";
        eng::AutoreleasePool::getInstance().drain();
    }
    eng::Language::clearOverride();
    // The loaded texts are shared by the whole process. TearDown() clears the override but does
    // not load the texts again, so a later test would otherwise read the last language of the
    // loop.
    LocalizeManager::sharedInstance()->initLoad();
}

// The focus frame, glow and all, around either button of the about screen covers no label,
// in every language (the Chinese one has the chat contact at the bottom).
TEST_F(FrontEndScreensTest, TheAboutScreensFocusFrameClearsEveryLabel) {
    for (const char* language : {"en", "zh", "ja"}) {
        eng::Language::setOverride(language);
        LocalizeManager::sharedInstance()->initLoad();
        AboutLayer* layer = AboutLayer::create();
        ASSERT_NE(layer, nullptr);
        std::vector<std::pair<std::string, eng::Rect>> labels;
        std::vector<std::pair<eng::FocusGroup*, eng::Node*>> focusable;
        std::function<void(eng::Node*)> collect = [&](eng::Node* node) {
            // Returning here skips the children too, so nothing inside a hidden panel counts as a
            // label or as something to focus.
            if (!node->isVisible()) return;
            const eng::Size& size = node->getContentSize();
            // Brings the node's own rectangle, which starts at 0,0, into world coordinates, so
            // that nodes under different parents can be compared with one another and with the
            // frame.
            const eng::Rect onScreen = eng::Node::transformRect(node->nodeToWorldTransform(),
                                                                eng::Rect(0, 0, size.width, size.height));
            // Some labels are pictures, not text. They are known by an image name that starts with
            // "About_lbl_"; rfind() with position 0 tests just the start of the name.
            auto* sprite = dynamic_cast<eng::Sprite*>(node);
            if (auto* label = dynamic_cast<eng::LabelTTF*>(node))
                labels.emplace_back(label->getString(), onScreen);
            else if (sprite && sprite->getImageName().rfind("About_lbl_", 0) == 0)
                labels.emplace_back(sprite->getImageName(), onScreen);
            // The group is kept beside its item because the group works out the frame's rectangle.
            if (auto* group = dynamic_cast<eng::FocusGroup*>(node))
                for (eng::Node* item : group->getItems()) focusable.emplace_back(group, item);
            for (eng::Node* child : node->getChildren()) collect(child);
        };
        collect(layer);
        // Without these two counts the loops below could pass by comparing nothing. With two
        // buttons and at least four labels there are eight or more comparisons for each language.
        ASSERT_EQ(focusable.size(), 2u) << language << ": back and credits";
        ASSERT_GE(labels.size(), 4u) << language;
        for (const auto& [group, item] : focusable) {
            const eng::Rect frame = group->frameRect(item);
            for (const auto& [name, rect] : labels)
                EXPECT_FALSE(frame.intersectsRect(rect))
                    << language << ": the frame at " << frame.getMinX() << "," << frame.getMinY() << " "
                    << frame.size.width << "x" << frame.size.height << " covers " << name;
        }
        eng::AutoreleasePool::getInstance().drain();
    }
    eng::Language::clearOverride();
    LocalizeManager::sharedInstance()->initLoad();
}

TEST_F(FrontEndScreensTest, SwitchIndexes) {
    EXPECT_EQ(SettingLayer::fromBoolToIndex(true), 0);
    EXPECT_EQ(SettingLayer::fromBoolToIndex(false), 1);
    // Index 0 alone means on. Indexes that no two-way switch has, such as 2 and -1, read as off.
    const std::pair<int, bool> indexes[] = {{0, true}, {1, false}, {2, false}, {-1, false}};
    for (const auto& [index, on] : indexes) EXPECT_EQ(SettingLayer::fromIndexToBool(index), on) << index;
}

TEST_F(FrontEndScreensTest, SwitchesShowTheStoredValues) {
    eng::UserDefault& settings = eng::UserDefault::getInstance();
    const std::pair<bool, bool> stored[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& [sounds, music] : stored) {
        // Stored before the layer is created, because the switches take their position while it is
        // built.
        settings.setBoolForKey("Switch_Sounds", sounds);
        settings.setBoolForKey("Switch_Music", music);
        SettingLayer* layer = SettingLayer::create();
        ASSERT_NE(layer, nullptr);
        std::vector<size_t> shown;
        // Collects the switches in the order of the node tree, which the expected list relies on:
        // sounds, music, fullscreen. Sounds on and music off gives 0, 1, 1.
        std::function<void(eng::Node*)> collect = [&](eng::Node* node) {
            if (auto* toggle = dynamic_cast<eng::MenuItemToggle*>(node))
                shown.push_back(toggle->getSelectedIndex());
            for (eng::Node* child : node->getChildren()) collect(child);
        };
        collect(layer);
        // Then the fullscreen switch, off where there is no window.
        EXPECT_EQ(shown, (std::vector<size_t>{sounds ? 0u : 1u, music ? 0u : 1u, 1u})) << sounds << music;
        // A tap with anything but a switch as the sender stores nothing.
        layer->onSoundCallback(nullptr);
        // The layer is a real object but no switch, so this covers a sender of the wrong type,
        // where the call before covers a null one.
        layer->onMusicCallback(layer);
        // The default is the opposite of the expected value, so a key that has gone missing fails
        // here instead of passing by luck.
        EXPECT_EQ(settings.getBoolForKey("Switch_Sounds", !sounds), sounds);
        EXPECT_EQ(settings.getBoolForKey("Switch_Music", !music), music);
        eng::AutoreleasePool::getInstance().drain();
    }
}

}  // namespace
