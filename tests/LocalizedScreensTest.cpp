// Every screen built from the real resources in Chinese and in Japanese: no picture is shown in
// its English form where the language has a variant of its own, and no label reads in English.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "RecordingHost.h"
#include "app/LocalizeManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FontLibrary.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/LabelTTF.h"
#include "engine/Language.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "menus/ControlsLayer.h"
#include "menus/SettingScene.h"
#include "menus/StageGameOverScene.h"
#include "menus/StageSelectLayer.h"
#include "menus/StageSelectScene.h"
#include "menus/StageStartupCGScene.h"
#include "menus/StartupLayer.h"
#include "menus/StartupScene.h"
#include "stage/OptionLayer.h"
#include "stage/PlatformStageScene.h"
#include "stages/Stage1_1Scene.h"
#include "stages/Stage3_1Scene.h"
#include "stages/Stage4_3Scene.h"
#include "stages/Stage4_6Scene.h"

namespace {

// The screens depend on shared state: search paths, audio backend, language, string table and the
// selection screen's statics. SetUp points these at the real resources, and TearDown puts the
// paths, language and table back for the tests that follow.
class LocalizedScreensTest : public HostFixture<RecordingHost> {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        searchPaths_ = eng::FileUtils::getInstance().getSearchPaths();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        eng::AudioEngine::getInstance().setBackend(std::make_unique<eng::HeadlessAudioBackend>());
        // These statics keep their values from one test to the next, so the selection screen is
        // set back to a first visit at index 0.
        StageSelectLayer::sFirstVisit = true;
        StageSelectLayer::sCurrentIndex = 0;
    }
    void TearDown() override {
        // Scenes go first, by ending the director and draining the pool, and only then the fonts
        // and textures their nodes were using.
        eng::Director::getInstance().end();
        eng::AutoreleasePool::getInstance().drain();
        eng::FontLibrary::getInstance().closeAll();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance().setSearchPaths(searchPaths_);
        eng::Language::clearOverride();
        // Reloaded after the override is cleared; otherwise the shared table would stay in the
        // last language tested.
        LocalizeManager::sharedInstance()->initLoad();
        HostFixture::TearDown();
    }

    // Pictures of the tree shown in English though `suffix` has its own, and labels in English.
    static void findEnglish(const eng::Node* node, const std::string& suffix,
                            std::vector<std::string>& found) {
        // For Title.png and the suffix _zh this looks for Title_zh.png; if that file exists, the
        // sprite should have shown it and is reported. A name without a dot is passed over.
        if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node)) {
            const std::string& image = sprite->getImageName();
            const size_t dot = image.rfind('.');
            if (dot != std::string::npos &&
                eng::FileUtils::getInstance().isFileExist(image.substr(0, dot) + suffix + image.substr(dot)))
                found.push_back(image);
        }
        // Labels are judged by the word "Level" alone, so other words are not noticed here.
        if (const auto* label = dynamic_cast<const eng::LabelTTF*>(node)) {
            if (label->getString().find("Level") != std::string::npos) found.push_back(label->getString());
        }
        // Goes through the whole tree without asking whether a node is visible, so hidden pictures
        // and labels count as well.
        for (const eng::Node* child : node->getChildren()) findEnglish(child, suffix, found);
    }

    std::vector<std::string> searchPaths_;
};

// Runs a scene as the game would, steps it a little, then lets `after` act on it (show an overlay).
struct Screen {
    const char* name;
    // Called once per language, because a scene takes its pictures and words while it is being
    // built.
    std::function<eng::Scene*()> make;
    // May be empty, when the screen is complete as soon as it runs.
    std::function<void(eng::Scene*)> after;
};

// Counts 60 frames to the second, so 0.5 makes 30 steps.
void stepSeconds(double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) eng::Director::getInstance().step();
}

// Makes the list entry for a stage of class StageScene. The level is set before the scene runs,
// and a failed create is handed on as null for the test to report by name.
template <class StageScene>
Screen stage(const char* name, int world, int number, std::function<void(PlatformStageScene*)> after = {}) {
    return {name,
            [world, number] {
                StageScene* scene = StageScene::create();
                if (scene) scene->setLevel(world, number);
                return scene;
            },
            [after](eng::Scene* scene) {
                // The cast holds because the scene passed in is the one this same entry made.
                if (after) after(static_cast<PlatformStageScene*>(scene));
            }};
}

TEST_F(LocalizedScreensTest, NoEnglishWordsAreLeftInChineseOrJapanese) {
    const Screen screens[] = {
        {"title", [] { return StartupScene::create(); }, {}},
        {"selection", [] { return StageSelectScene::create(); }, {}},
        {"settings", [] { return SettingScene::create(); }, {}},
        {"cutscene", [] { return StageStartupCGScene::create(); }, {}},
        {"ending", [] { return StageGameOverScene::create(); }, {}},
        stage<Stage1_1Scene>("1-1 lost", 1, 1,
                             [](PlatformStageScene* scene) { scene->showNavigator(false); }),
        stage<Stage1_1Scene>("1-1 won", 1, 1, [](PlatformStageScene* scene) { scene->showNavigator(true); }),
        stage<Stage1_1Scene>("1-1 paused", 1, 1, [](PlatformStageScene* scene) { scene->pauseGame(); }),
        stage<Stage1_1Scene>("1-1 paused, settings", 1, 1,
                             [](PlatformStageScene* scene) {
                                 // The settings are opened from the pause panel, so the stage must
                                 // be paused first.
                                 scene->pauseGame();
                                 scene->openSettingsFromPause();
                             }),
        {"quit question", [] { return StartupScene::create(); },
         [](eng::Scene* scene) { static_cast<StartupScene*>(scene)->getStartupLayer()->keyBackClicked(); }},
        {"controls",
         [] {
             // ControlsLayer is a layer and cannot be run by itself, so a plain scene carries it.
             eng::Scene* scene = eng::Scene::create();
             scene->addChild(ControlsLayer::create());
             return scene;
         },
         {}},
        stage<Stage3_1Scene>("3-1", 3, 1),
        stage<Stage4_3Scene>("4-3", 4, 3),
        stage<Stage4_6Scene>("4-6", 4, 6),
    };
    for (const char* language : {"zh", "ja"}) {
        eng::Language::setOverride(language);
        // The table is read again after the override and before a scene is made, so that all
        // screens of this pass are built with the new words.
        LocalizeManager::sharedInstance()->initLoad();
        for (const Screen& screen : screens) {
            eng::Scene* scene = screen.make();
            ASSERT_NE(scene, nullptr) << screen.name;
            eng::Director& director = eng::Director::getInstance();
            // The first screen of each pass finds no running scene, as the director was ended
            // before; the later ones replace their predecessor.
            director.getRunningScene() ? director.replaceScene(scene) : director.runWithScene(scene);
            // The scene runs for half a second before `after` acts on it, and for another half so
            // that an overlay has time to come up before the tree is searched.
            stepSeconds(0.5);
            if (screen.after) screen.after(scene);
            stepSeconds(0.5);
            std::vector<std::string> english;
            findEnglish(scene, std::string("_") + language, english);
            EXPECT_TRUE(english.empty())
                << language << " " << screen.name << " shows " << ::testing::PrintToString(english);
        }
        // Ends the pass, so that no scene built in this language is still there when the next one
        // is set.
        eng::Director::getInstance().end();
        eng::AutoreleasePool::getInstance().drain();
    }
}

TEST_F(LocalizedScreensTest, TheLevelLabelReadsInTheLanguage) {
    const struct {
        const char* language;
        const char* text;
    } cases[] = {{"en", "Level 3-5"}, {"zh", "第 3-5 关"}, {"ja", "ステージ 3-5"}};
    // A new strip is made for each language after its table is loaded. Only the order of words and
    // numbers differs: world 3 and stage 5 read "Level 3-5" in English and "第 3-5 关" in Chinese.
    for (const auto& c : cases) {
        eng::Language::setOverride(c.language);
        LocalizeManager::sharedInstance()->initLoad();
        OptionLayer* strip = OptionLayer::create();
        ASSERT_NE(strip, nullptr);
        strip->setLevelLabel(3, 5, -1);
        std::vector<std::string> texts;
        for (const eng::Node* child : strip->getChildren())
            if (const auto* label = dynamic_cast<const eng::LabelTTF*>(child))
                texts.push_back(label->getString());
        // Comparing the whole list also proves that the strip has exactly one label.
        EXPECT_EQ(texts, std::vector<std::string>{c.text}) << c.language;
    }
    // A table without the words falls back to the English ones.
    LocalizeManager::sharedInstance()->setLocalizeDictionary(std::nullopt);
    OptionLayer* strip = OptionLayer::create();
    strip->setLevelLabel(2, 4, -1);
    // The label is expected as the last child added; the cast gives null if something else is
    // there.
    const auto* label = dynamic_cast<const eng::LabelTTF*>(strip->getChildren().back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Level 2-4");
}

}  // namespace
