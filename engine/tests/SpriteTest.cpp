/*
 * Follows sprites through loading, changing their picture, sharing textures and running frame
 * animations, with image files written to a temporary folder for each test. Most checks read the
 * sprite's size and image name instead of pixels. Tests that need actions run a scene in the
 * director, and the animation test advances it step by step; TearDown ends the director so that
 * the next test starts without that scene.
 */
#include <gtest/gtest.h>

#include "HeadlessCanvas.h"
#include "ResourceFolder.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture.h"

namespace eng {
namespace {

std::vector<uint32_t> solid(int w, int h, uint32_t argb) {
    return std::vector<uint32_t>(size_t(w * h), argb);
}

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The four pictures all differ in size, so the content size alone tells which one a sprite
        // shows.
        folder.writeImage("Cloud.png", 48, 32, solid(48, 32, 0xFFFFFFFF));
        folder.writeImage("Cloud_bad.png", 60, 40, solid(60, 40, 0xFF202020));
        folder.writeImage("Tall.png", 10, 30, solid(10, 30, 0xFF00FF00));
        folder.writeImage("Startup_bkg_gray.jpg", 80, 48, solid(80, 48, 0xFF808080));
    }
    // The director and the pool let go of their objects here, while canvas and folder, destroyed
    // after this, still exist.
    void TearDown() override {
        Director::getInstance().end();
        AutoreleasePool::getInstance().drain();
        setLogSink(nullptr);
    }
    HeadlessCanvas canvas;
    ResourceFolder folder;
};

TEST_F(SpriteTest, SizeComesFromTheImageAndTheAnchorIsTheCentre) {
    Sprite* cloud = Sprite::create("Cloud.png");
    cloud->setPosition(100, 100);
    EXPECT_EQ(cloud->getContentSize(), Size(48, 32));
    // The position is the centre of the picture: 100 - 24 = 76 across and 100 - 16 = 84 upwards
    // give the lower left corner.
    EXPECT_EQ(cloud->getBoundingBox(), Rect(76, 84, 48, 32));
    EXPECT_EQ(cloud->getImageName(), "Cloud.png");
    EXPECT_EQ(Sprite::create("Startup_bkg_gray.jpg")->getContentSize(), Size(80, 48));
    EXPECT_EQ(Sprite::create()->getContentSize(), Size(0, 0));
}

// A used-up brick or a mirrored horse shows another picture: only the picture may change.
TEST_F(SpriteTest, AnotherImageKeepsEverythingButThePicture) {
    Scene* scene = Scene::create();
    Director::getInstance().runWithScene(scene);
    Sprite* cloud = Sprite::create("Cloud.png");
    scene->addChild(cloud);
    // The values set from here on differ from those of a new sprite, so a reset by the later image
    // change would be noticed.
    cloud->setTag(0x30005);
    cloud->setPosition(200, 150);
    cloud->setScaleX(-1);
    cloud->setRotation(30);
    cloud->setVisible(false);
    cloud->addChild(Sprite::create("Tall.png"));
    // This action never ends, so it must still be counted below. No step is run in between, which
    // is why the position can be compared exactly.
    cloud->runAction(RepeatForever::create(MoveBy::create(1, Vec2(10, 0))));

    // The same sprite object is initialised a second time while it is in the running scene.
    EXPECT_TRUE(cloud->initWithFile("Cloud_bad.png"));
    EXPECT_EQ(cloud->getImageName(), "Cloud_bad.png");
    EXPECT_EQ(cloud->getContentSize(), Size(60, 40));
    EXPECT_EQ(cloud->getTag(), 0x30005);
    EXPECT_EQ(cloud->getPosition(), Vec2(200, 150));
    EXPECT_EQ(cloud->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(cloud->getScaleX(), -1);
    EXPECT_EQ(cloud->getRotation(), 30);
    EXPECT_FALSE(cloud->isVisible());
    EXPECT_EQ(cloud->getChildrenCount(), 1u);
    EXPECT_EQ(cloud->getNumberOfRunningActions(), 1u);
}

TEST_F(SpriteTest, MissingImageGivesAnEmptySpriteAndOneLogLine) {
    int lines = 0;
    setLogSink([&](LogLevel, const std::string& text) {
        // Only lines naming the missing file count, so other messages cannot upset the result.
        if (text.find("Gone.png") != std::string::npos) ++lines;
    });
    Sprite* gone = Sprite::create("Gone.png");
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->getContentSize(), Size(0, 0));
    EXPECT_EQ(gone->getImageName(), "Gone.png");
    Sprite* cloud = Sprite::create("Cloud.png");
    // A failed change does not keep the old picture: the size goes from 48 x 32 to zero.
    EXPECT_FALSE(cloud->initWithFile("Gone.png"));
    EXPECT_EQ(cloud->getContentSize(), Size(0, 0));
    // The file was asked for twice, by create and by initWithFile, yet it is reported only once.
    EXPECT_EQ(lines, 1);
    Node* root = Node::create();
    root->addChild(gone);
    root->addChild(cloud);
    canvas.draw(root);  // nothing to draw, nothing to crash
}

TEST_F(SpriteTest, SpritesOfOneFileShareItsTextureAndFilter) {
    Sprite* a = Sprite::create("Cloud.png");
    Sprite* b = Sprite::create("Cloud.png");
    ASSERT_EQ(a->getTexture(), b->getTexture());
    // The filter belongs to the texture, so setting it through one sprite changes it for all that
    // share the file.
    a->getTexture()->setAliasTexParameters();
    EXPECT_FALSE(b->getTexture()->isAntiAliased());
    SpriteBatchNode* batch = SpriteBatchNode::create("Cloud.png", 2);
    EXPECT_EQ(batch->getTexture(), a->getTexture());
    // Five children go into a batch created for two.
    for (int i = 0; i < 5; ++i) batch->addChild(Sprite::createWithTexture(batch->getTexture()));
    EXPECT_EQ(batch->getChildrenCount(), 5u);  // capacity is only a hint
}

// Three file frames of 0.2 s: a frame lasts exactly 12 steps, the loop comes back to the
// first, and a stopped animation leaves its frame; run again, it starts over.
TEST_F(SpriteTest, FrameAnimationShowsEachFrameForItsDelay) {
    Animation* animation = Animation::create(0.2f);
    for (const char* file : {"Cloud.png", "Cloud_bad.png", "Tall.png"})
        animation->addSpriteFrameWithFileName(file);
    animation->addSpriteFrameWithFileName("Gone.png");  // skipped
    ASSERT_EQ(animation->getFrames().size(), 3u);
    // Three frames of 0.2 s make 0.6 s; the skipped file adds no time.
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.6f);

    Scene* scene = Scene::create();
    Director::getInstance().runWithScene(scene);
    Sprite* head = Sprite::create();
    scene->addChild(head);
    RepeatForever* flicker = RepeatForever::create(Animate::create(animation));
    // The test runs this action twice, so it keeps its own hold on it across stopAllActions and
    // gives it up at the end.
    flicker->retain();
    head->runAction(flicker);

    // Advances the engine and returns the name of the picture then shown.
    auto stepsThenName = [&](int steps) {
        for (int i = 0; i < steps; ++i) Director::getInstance().step();
        return head->getImageName();
    };
    // 0.2 s are 12 steps: after 11 the first picture still shows, and the twelfth step brings the
    // second. The later changes come at steps 24, 36, where the loop starts again, and 48.
    EXPECT_EQ(stepsThenName(11), "Cloud.png");
    EXPECT_EQ(stepsThenName(1), "Cloud_bad.png");
    EXPECT_EQ(head->getContentSize(), Size(60, 40));
    EXPECT_EQ(stepsThenName(12), "Tall.png");
    EXPECT_EQ(stepsThenName(12), "Cloud.png");
    EXPECT_EQ(stepsThenName(12), "Cloud_bad.png");
    head->stopAllActions();
    // Stopping does not bring back the sprite's earlier, empty picture, and 30 further steps
    // change nothing.
    EXPECT_EQ(stepsThenName(30), "Cloud_bad.png");
    head->runAction(flicker);
    // The run begins again with the first frame instead of going on from the second, where it was
    // stopped.
    EXPECT_EQ(stepsThenName(1), "Cloud.png");
    flicker->release();
}

}  // namespace
}  // namespace eng
