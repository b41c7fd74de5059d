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

// One scale for both axes, the picture centred, bars on the sides left over: a window of any
// shape shows the design unsquashed, and a window point maps back to the same design point.
TEST_F(DirectorTest, WindowPointsMapToDesignPointsThroughTheLetterbox) {
    struct Case {
        Size window;
        float scale;
        Rect picture;  // in window points, y down
        Vec2 point;    // a window point ...
        Vec2 design;   // ... and the design point it shows
    };
    const Case cases[] = {
        {{800, 480}, 1, {0, 0, 800, 480}, {50, 432}, {50, 48}},
        {{1600, 960}, 2, {0, 0, 1600, 960}, {100, 864}, {50, 48}},
        {{400, 240}, 0.5f, {0, 0, 400, 240}, {359, 24}, {718, 432}},
        // wider than the design: bars left and right
        {{1920, 1080}, 2.25f, {60, 0, 1800, 1080}, {960, 540}, {400, 240}},
        {{1920, 1080}, 2.25f, {60, 0, 1800, 1080}, {60, 1080}, {0, 0}},
        {{1600, 600}, 1.25f, {300, 0, 1000, 600}, {100, 300}, {-160, 240}},
        // higher than the design: bars above and below
        {{500, 700}, 0.625f, {0, 200, 500, 300}, {250, 350}, {400, 240}},
        {{500, 700}, 0.625f, {0, 200, 500, 300}, {250, 100}, {400, 640}},
        {{1920, 1200}, 2.4f, {0, 24, 1920, 1152}, {1920, 1176}, {800, 0}},
        // an odd leftover puts the picture's corner on a whole point
        {{801, 480}, 1, {0, 0, 800, 480}, {0, 0}, {0, 480}},
        {{803, 480}, 1, {1, 0, 800, 480}, {1, 0}, {0, 480}},
    };
    for (const Case& c : cases) {
        const std::string shape =
            std::to_string(int(c.window.width)) + "x" + std::to_string(int(c.window.height));
        director().setFrameSize(c.window);
        const Letterbox letterbox(c.window);
        EXPECT_FLOAT_EQ(letterbox.getScale(), c.scale) << shape;
        EXPECT_EQ(letterbox.getPicture(), c.picture) << shape;
        const Vec2 design = director().convertWindowToDesign(c.point);
        EXPECT_NEAR(design.x, c.design.x, 1e-3) << shape;
        EXPECT_NEAR(design.y, c.design.y, 1e-3) << shape;
        const Vec2 back = director().convertDesignToWindow(design);
        EXPECT_NEAR(back.x, c.point.x, 1e-3) << shape;
        EXPECT_NEAR(back.y, c.point.y, 1e-3) << shape;
        EXPECT_EQ(director().getWinSize(), Size(800, 480));
    }
    // No window yet (or one of no area): the design size, unscaled.
    director().setFrameSize(Size(0, 0));
    EXPECT_EQ(director().convertWindowToDesign(Vec2(50, 432)), Vec2(50, 48));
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
