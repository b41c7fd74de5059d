/*
 * Checks how numbered keys are made, picked up and put back, and where the level label stands
 * after a restart. SetUp clears a static flag, starts the scene, sets its level and runs one step.
 * The tests call the layer directly and then run steps, because a pick is judged by its state
 * after the step. The helpers look up the layer, keys and labels afresh on each call, so they
 * still work once a new life has begun.
 */
#include <gtest/gtest.h>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "physics/Player.h"
#include "stage/OptionLayer.h"
#include "stage/PropRule.h"
#include "stage/RestartLayer.h"
#include "stages/Stage3_3Layer.h"
#include "stages/Stage3_3Scene.h"

// What a scripted run cannot reach on purpose: key numbers outside the nine, several
// begin-contacts for one pick in one step, and the label's place read exactly. The real map
// and pictures are used.
class Stage3_3LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        // A static member outlives the scene, so without this a test could start with the value
        // left by the one before.
        Stage3_3Layer::m_bActivatedRightKey = false;
        scene_ = Stage3_3Scene::create();
        ASSERT_NE(scene_, nullptr);
        eng::Director::getInstance().runWithScene(scene_);
        scene_->setLevel(3, 3);
        steps(1);
    }
    Stage3_3Layer* layer() const { return static_cast<Stage3_3Layer*>(scene_->getPlatformStageLayer()); }
    // Keys are numbered from 1 and the array from 0, so key(3) reads index 2. There is no range
    // check: n = 0 would turn into a huge index.
    GameObject* key(int n) const { return layer()->getKeyArray()->objectAtIndex(size_t(n - 1)); }
    // Both of the hero's fixtures begin touching the key in the same step.
    void touchTwice(GameObject* prop) const {
        for (int i = 0; i < 2; ++i)
            layer()->PlayerWithPropsBeginContactCallback(layer()->getPlayer(), prop, nullptr, b2Vec2(0, 1));
    }
    // Returns the x of each label found, so comparing with a one-element list checks both that
    // there is a single label and where it stands.
    std::vector<float> labelXs() const {
        std::vector<float> xs;
        for (eng::Node* child : scene_->getOptionLayer()->getChildren()) {
            if (dynamic_cast<eng::LabelTTF*>(child)) xs.push_back(child->getPositionX());
        }
        return xs;
    }

    Stage3_3Scene* scene_ = nullptr;
};

TEST_F(Stage3_3LayerTest, MakeKeyMakesOnlyTheNineNumberedKeys) {
    const struct {
        int n;
        bool made;
    } cases[] = {{0, false}, {10, false}, {-1, false}, {1, true}, {9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        // Counted anew for each case, because an accepted key stays in the layer and raises the
        // next case's starting numbers.
        const size_t children = layer()->getChildren().size();
        const size_t keys = layer()->getKeyArray()->count();
        const size_t props = layer()->getPropsArray()->count();
        GameObject* made = layer()->makeKey(2, 3, c.n);
        const size_t added = c.made ? 1 : 0;
        EXPECT_EQ(made != nullptr, c.made);
        EXPECT_EQ(layer()->getChildren().size(), children + added);
        EXPECT_EQ(layer()->getKeyArray()->count(), keys + added);
        EXPECT_EQ(layer()->getPropsArray()->count(), props + added);
        if (!made) continue;
        EXPECT_EQ(made->getType(), GameObject::kTypeKey);
        EXPECT_EQ(stageTagOf(made), c.n);
        EXPECT_TRUE(made->getBody()->GetFixtureList()->IsSensor());
        // Column 2 and row 3 in cells of 24 points: 2 * 24 = 48 and 3 * 24 = 72.
        EXPECT_FLOAT_EQ(made->getBoundingBox().getMinX(), 48);
        EXPECT_FLOAT_EQ(made->getBoundingBox().getMinY(), 72);
    }
}

TEST_F(Stage3_3LayerTest, OnePickSeenTwiceInAStepStillPutsBackTheKeyCarriedBefore) {
    touchTwice(key(3));
    steps(2);
    // The second contact is the risky one: if it counted as another pick, key 5 would itself be
    // the key carried before, and key 3 would not be put back.
    touchTwice(key(5));
    steps(2);
    EXPECT_EQ(layer()->getHeldKeyNumber(), 5);
    EXPECT_EQ(layer()->getKeyInHolder()->getImageName(), "Stage3_3_key5.png");
    EXPECT_EQ(key(5)->getBody(), nullptr);
    EXPECT_FALSE(key(5)->isVisible());
    ASSERT_NE(key(3)->getBody(), nullptr);
    EXPECT_TRUE(key(3)->isVisible());
    EXPECT_FALSE(key(3)->getBody()->GetFixtureList()->IsSensor()) << "a key put back is solid";
    EXPECT_FALSE(key(3)->isDestroyed()) << "a key put back can be picked again";
    int bodies = 0;
    for (const GameObject* k : *layer()->getKeyArray()) bodies += k->getBody() != nullptr;
    // The carried key stays in the array without a body, so one fewer body than keys shows that no
    // other key was lost.
    EXPECT_EQ(bodies, Stage3_3Layer::kKeyCount - 1);
}

TEST_F(Stage3_3LayerTest, TheLevelLabelStandsLeftOfTheKeyHolderOnEveryLife) {
    const float x = eng::Director::getInstance().getWinSize().width - 150;
    EXPECT_EQ(labelXs(), std::vector<float>{x});
    layer()->gotoDead();
    seconds(2);
    scene_->getRestartLayer()->restartCallback(nullptr);
    steps(1);
    // A label left over from the first life would make this list two long and fail the comparison.
    EXPECT_EQ(labelXs(), std::vector<float>{x});
}
