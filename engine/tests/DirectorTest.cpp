/*
 * Checks the Director's coordinate mapping, scene replacement, object lifetime and the stopped
 * main loop. StoryScene appends to the shared story list when it enters, updates, exits or is
 * freed, and the tests compare that list with the exact order expected. Ownership matters here: a
 * made scene belongs to the autorelease pool until that is drained, while the Director holds its
 * own reference to a running or requested scene. Tests that drain the pool therefore hand the
 * scene to the Director first.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Director.h"
#include "engine/Layer.h"

namespace eng {
namespace {

std::vector<std::string> story;

// A scene that tells when it enters, exits, updates and dies.
class StoryScene : public Scene {
public:
    // The scene comes back autoreleased and already scheduled, but its updates show up in the
    // story only after it has entered.
    static StoryScene* make(const std::string& name) {
        auto* scene = new StoryScene();
        autoreleasedIfInitialized(scene, scene->init());
        scene->name = name;
        scene->scheduleUpdate();
        return scene;
    }
    ~StoryScene() override { story.push_back("free " + name); }
    void onEnter() override {
        Scene::onEnter();
        story.push_back("enter " + name);
    }
    // Records before the base class takes the scene down, the mirror image of onEnter.
    void onExit() override {
        story.push_back("exit " + name);
        Scene::onExit();
    }
    void update(float) override {
        story.push_back("update " + name);
        if (!next.empty()) {
            Director::getInstance().replaceScene(make(next));
            // Written after the request, so it shows that the old scene is still the running one
            // inside the callback.
            story.push_back("running " +
                            static_cast<StoryScene*>(Director::getInstance().getRunningScene())->name);
            // One request is enough; a later update must not ask again.
            next.clear();
        }
    }
    std::string name;
    std::string next;
};

class DirectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base reset, which may free scenes and so add lines to the story.
        story.clear();
    }
    void TearDown() override {
        Director::getInstance().setFrameSize(Size(Director::kDesignWidth, Director::kDesignHeight));
        EngineTest::TearDown();
    }
    Director& director() { return Director::getInstance(); }
};

TEST_F(DirectorTest, WindowPixelsMapToDesignPointsWithExactFit) {
    struct Case {
        Size window;
        Vec2 pixel;
        Vec2 design;
    };
    // Window y runs down and design y up. In the 400 x 600 window, pixel 359,60 becomes 359 * 2 =
    // 718 and (600 - 60) * 0.8 = 432.
    const Case cases[] = {
        {{800, 480}, {0, 0}, {0, 480}},         {{800, 480}, {50, 432}, {50, 48}},
        {{1600, 960}, {100, 864}, {50, 48}},    {{1920, 1080}, {1920, 1080}, {800, 0}},
        {{1920, 1080}, {960, 540}, {400, 240}}, {{1024, 768}, {256, 192}, {200, 360}},
        {{400, 600}, {359, 60}, {718, 432}},
    };
    for (const Case& c : cases) {
        director().setFrameSize(c.window);
        Vec2 design = director().convertWindowToDesign(c.pixel);
        EXPECT_FLOAT_EQ(design.x, c.design.x) << c.window.width << "x" << c.window.height;
        EXPECT_FLOAT_EQ(design.y, c.design.y) << c.window.width << "x" << c.window.height;
        // The way back must give the starting pixel, and the design size stays 800 x 480 whatever
        // the window.
        Vec2 back = director().convertDesignToWindow(design);
        EXPECT_FLOAT_EQ(back.x, c.pixel.x);
        EXPECT_FLOAT_EQ(back.y, c.pixel.y);
        EXPECT_EQ(director().getWinSize(), Size(800, 480));
    }
}

TEST_F(DirectorTest, AReplacementRequestedInACallbackTakesEffectAtTheNextFrame) {
    StoryScene* first = StoryScene::make("first");
    director().runWithScene(first);
    AutoreleasePool::getInstance().drain();  // the director is its only owner now
    first->next = "second";
    // The swap happens within this step but after the update: the old scene exits and is freed
    // before the new one enters. The new scene gets its first update in the following step.
    steps(1);
    EXPECT_EQ(story, (std::vector<std::string>{"enter first", "update first", "running first", "exit first",
                                               "free first", "enter second"}));
    story.clear();
    steps(1);
    EXPECT_EQ(story, std::vector<std::string>{"update second"});
    EXPECT_EQ(director().getFrameCount(), 2u);
}

TEST_F(DirectorTest, TheLastReplacementWinsAndEarlierScenesNeverEnter) {
    director().runWithScene(StoryScene::make("first"));
    AutoreleasePool::getInstance().drain();
    director().replaceScene(StoryScene::make("second"));
    director().replaceScene(StoryScene::make("third"));
    director().replaceScene(nullptr);  // refused: the request stands
    steps(1);
    // The first scene dies at the swap, having no other owner. The second was dropped as a request
    // but stays in the pool, so it is freed last, when the step drains it.
    EXPECT_EQ(story, (std::vector<std::string>{"enter first", "update first", "exit first", "free first",
                                               "enter third", "free second"}));
}

TEST_F(DirectorTest, AnAutoreleasedObjectSurvivesUntilTheEndOfTheFrameAndNoLonger) {
    struct Kept : public Layer {
        ENG_CREATE(Kept)
        void update(float) override {
            // The scene is not retained, so the pool is its sole owner and made is valid only
            // within this step. That is why the test runs a single one.
            if (!made) made = StoryScene::make("temporary");
            story.push_back(made->name);
        }
        StoryScene* made = nullptr;
    };
    Kept* kept = Kept::create();
    runScene()->addChild(kept);
    kept->scheduleUpdate();
    steps(1);
    EXPECT_EQ(story, (std::vector<std::string>{"temporary", "free temporary"}));
}

TEST_F(DirectorTest, StoppedAnimationRunsNoStepsAndKeepsTheScene) {
    Scene* scene = runScene();
    director().stopAnimation();
    // Goes through mainLoopStep, which obeys the stop, and not through steps(), which calls step
    // directly.
    director().mainLoopStep();
    EXPECT_EQ(director().getFrameCount(), 0u);
    EXPECT_EQ(director().getRunningScene(), scene);
    director().startAnimation();
    director().mainLoopStep();  // draws nothing without a renderer
    EXPECT_EQ(director().getFrameCount(), 1u);
}

}  // namespace
}  // namespace eng
