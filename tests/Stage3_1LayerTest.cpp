/*
 * Drives the touch rules of floating platforms, falling ground and bricks by calling the layer's
 * contact callback with hand-picked normals. SetUp starts the scene and runs one step before it
 * takes the layer. Each test then finds its props by tag or getter, touches them, lets steps or
 * seconds pass, and reads the result from the trace counts or the props' bodies. Because the
 * reactions are delayed, a check made straight after a touch would say little.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "physics/Player.h"
#include "stages/Stage3_1Layer.h"
#include "stages/Stage3_1Scene.h"

// What a forced run cannot do on purpose: touch a prop from a chosen side, touch it again and
// again, or reach float4 from below. The real map and pictures are used.
class Stage3_1LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        // Has to come before the scene is created, since the scene loads its map and pictures
        // through these paths.
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        scene_ = Stage3_1Scene::create();
        ASSERT_NE(scene_, nullptr);
        eng::Director::getInstance().runWithScene(scene_);
        steps(1);
        layer_ = static_cast<Stage3_1Layer*>(scene_->getPlatformStageLayer());
    }
    // The layer's children of this type and stage tag, in creation order.
    std::vector<GameObject*> props(int type, int stageTag) const {
        std::vector<GameObject*> found;
        for (eng::Node* child : layer_->getChildren()) {
            // A node's tag packs the type above the low 16 bits and the stage tag within them:
            // type 2 with stage tag 5 gives 131072 + 5 = 131077. A match on the type is what
            // justifies the unchecked cast.
            if (child->getTag() == ((type << 16) | stageTag))
                found.push_back(static_cast<GameObject*>(child));
        }
        return found;
    }
    // The normal tells the side: y of -1 means the hero lands on the prop, y of 1 that he bumps it
    // from below, and x of 1 that he runs into its side.
    void touch(GameObject* object, b2Vec2 normal) {
        layer_->PlayerWithPropsBeginContactCallback(layer_->getPlayer(), object, nullptr, normal);
    }
    // A prop without a body counts as not falling.
    static bool isFalling(const GameObject* object) {
        return object->getBody() && object->getBody()->GetType() == b2_dynamicBody;
    }

    Stage3_1Scene* scene_ = nullptr;
    Stage3_1Layer* layer_ = nullptr;
};

TEST_F(Stage3_1LayerTest, EachFloatReactsOnlyToTheSidesItListensTo) {
    struct Case {
        int tag;
        b2Vec2 normal;
        const char* job;
        bool queued;
    };
    // The order matters at the end: touching float4 from below kills the hero, so that case comes
    // last.
    const Case cases[] = {
        {Stage3_1Layer::kFloat1Tag, b2Vec2(1, 0), "float1Touch", false},
        {Stage3_1Layer::kFloat1Tag, b2Vec2(0, 1), "float1Touch", false},
        {Stage3_1Layer::kFloat1Tag, b2Vec2(0, -1), "float1Touch", true},
        {Stage3_1Layer::kFloat2Tag, b2Vec2(1, 0), "float2Touch", false},
        {Stage3_1Layer::kFloat2Tag, b2Vec2(0, -1), "float2Touch", true},
        {Stage3_1Layer::kFloat3Tag, b2Vec2(0, 1), "float3Touch", false},
        {Stage3_1Layer::kFloat3Tag, b2Vec2(0.3f, -0.9f), "float3Touch", true},
        {Stage3_1Layer::kFloat4Tag, b2Vec2(1, 0), "float4Touch", false},
        {Stage3_1Layer::kFloat4Tag, b2Vec2(0, 1), "float4Touch", true},
    };
    for (const Case& c : cases) {
        std::vector<GameObject*> platform = props(GameObject::kTypeFloatPlatform, c.tag);
        ASSERT_EQ(platform.size(), 1u) << c.job;
        // The trace keeps earlier jobs, so the check uses the difference: float1Touch is tried
        // three times and must be queued by the third alone.
        const long long before = countNamed("job", c.job);
        touch(platform[0], c.normal);
        steps(1);
        EXPECT_EQ(countNamed("job", c.job) - before, c.queued ? 1 : 0)
            << c.job << " " << c.normal.x << "," << c.normal.y;
    }
    // From below, float4 still shows its saws and kills.
    eng::TraceFields fields;
    layer_->addDumpFields(fields);
    EXPECT_EQ(intField(fields, "saws"), 6);
    EXPECT_TRUE(layer_->getPlayer()->isDead());
}

TEST_F(Stage3_1LayerTest, AStretchFallsOnceItsDelayAfterTheFirstTouchHoweverOftenItIsTouched) {
    struct Case {
        int tag;
        GameObjectArray* (Stage3_1Layer::*stretch)() const;
        double delay;
    };
    const Case cases[] = {
        {Stage3_1Layer::kGround1Tag, &Stage3_1Layer::getGroundShouldFallArray1, 0.5},
        {Stage3_1Layer::kGround2Tag, &Stage3_1Layer::getGroundShouldFallArray2, 0.5},
        {Stage3_1Layer::kGround3Tag, &Stage3_1Layer::getGroundShouldFallArray3, 0.2},
    };
    for (const Case& c : cases) {
        GameObjectArray* stretch = (layer_->*c.stretch)();
        ASSERT_NE(stretch, nullptr);
        GameObject* first = stretch->objectAtIndex(0);
        GameObject* last = stretch->objectAtIndex(stretch->count() - 1);
        touch(first, b2Vec2(0, -1));
        // For a delay of 0.5 the second touch comes at 0.4, the block must still hold at 0.45, and
        // the whole stretch must fall by 0.55. Had the second touch restarted the delay, the fall
        // would come at 0.9.
        seconds(c.delay - 0.1);
        // A later touch of another block does not put the fall off.
        touch(last, b2Vec2(0, -1));
        seconds(0.05);
        EXPECT_FALSE(isFalling(first)) << c.tag;
        seconds(0.1);
        for (GameObject* block : *stretch) EXPECT_TRUE(isFalling(block)) << c.tag;
    }
}

TEST_F(Stage3_1LayerTest, OnlyTheFirstBrickTouchedIsHeardAndEachBurstsItsDelayAfterItsFirstTouch) {
    std::vector<GameObject*> bricks = props(GameObject::kTypeBrick, Stage3_1Layer::kBrickTag);
    ASSERT_EQ(bricks.size(), 9u);
    // Landed on, run into from the side, bumped from below, and touched again meanwhile.
    touch(bricks[0], b2Vec2(0, -1));
    touch(bricks[1], b2Vec2(1, 0));
    touch(bricks[2], b2Vec2(0, 1));
    seconds(0.2);
    touch(bricks[0], b2Vec2(0, -1));
    // Four touches on three bricks have given one sound.
    EXPECT_EQ(countNamed("sfx", "Audio_brick_broken.mp3"), 1);
    EXPECT_FALSE(bricks[0]->isDestroyed());
    seconds(0.3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(bricks[i]->isDestroyed()) << i;
    EXPECT_FALSE(bricks[3]->isDestroyed());
    // The bricks burst within 0.5 seconds of a touch, so a second burst caused by the touch at 0.2
    // would be due by 0.7; waiting until 1.0 would catch its sound.
    seconds(0.5);
    EXPECT_EQ(countNamed("sfx", "Audio_brick_broken.mp3"), 1);
}
