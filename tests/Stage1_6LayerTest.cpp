/*
 * Counts knocks on the stage's bricks down from 30 and checks what appears along the way. SetUp
 * stands the hero on the floor and keeps that real contact, which each simulated touch then passes
 * to the layer. After its contacts a touch steps one frame, so the label, new children and events
 * can be read straight afterwards. The tests share the countdown rules: the big brick takes 28
 * off, the hidden and the second brick one each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "physics/Player.h"
#include "stage/StageProbe.h"
#include "stages/Stage1_6Layer.h"
#include "stages/Stage1_6Scene.h"

// Knocks handed to the contact rules one by one, as many and in what order a script could
// only reach with long, timing-bound runs. The real map and pictures are used.
class Stage1_6LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        layer_ = runStage<Stage1_6Scene, Stage1_6Layer>();
        ASSERT_NE(layer_, nullptr);
        // Standing on the floor, the hero's contact with it lies below every brick's centre:
        // what the base takes as a knock from below.
        ASSERT_TRUE(StageProbe::placeHero(eng::Vec2(240, 96)));
        seconds(0.3);
        // Box2D lists a contact as soon as the bounding boxes overlap, so IsTouching picks out one
        // where the shapes really meet.
        for (b2ContactEdge* edge = hero()->getBody()->GetContactList(); edge; edge = edge->next) {
            // The world owns this contact and destroys it once the two boxes part, so the pointer
            // is good only while the hero stays on the floor.
            if (edge->contact->IsTouching()) floorContact_ = edge->contact;
        }
        ASSERT_NE(floorContact_, nullptr);
    }
    Player* hero() const { return layer_->getPlayer(); }
    // Null when the layer has no such brick, which is how a test sees that the second brick has
    // not been made yet.
    GameObject* brick(int stageTag) const {
        return static_cast<GameObject*>(
            layer_->getChildByTag((GameObject::kTypeUnknownBrick << 16) | stageTag));
    }
    // One begin-contact with prop, normal from the hero toward it, then the frame that runs the jobs.
    void touch(GameObject* prop, b2Vec2 normal = b2Vec2(0, 1), int times = 1) {
        // A fatal assertion returns from this helper only; the calling test carries on after it.
        ASSERT_NE(prop, nullptr);
        for (int i = 0; i < times; ++i)
            layer_->PlayerWithPropsBeginContactCallback(hero(), prop, floorContact_, normal);
        steps(1);
    }
    // Children that are not game objects fail the cast and are skipped, as are destroyed ones
    // still attached to the layer.
    std::vector<GameObject*> childrenOfType(int type) const {
        std::vector<GameObject*> found;
        for (eng::Node* child : layer_->getChildren()) {
            auto* object = dynamic_cast<GameObject*>(child);
            if (object && object->getType() == type && !object->isDestroyed()) found.push_back(object);
        }
        return found;
    }
    std::string shownCount() const { return layer_->getCountLabel()->getString(); }

    Stage1_6Layer* layer_ = nullptr;
    b2Contact* floorContact_ = nullptr;
};

TEST_F(Stage1_6LayerTest, OnlyHitsFromBelowCount) {
    // The normal points from the hero to the brick, so these are a hero on top of it, at its left
    // and at its right.
    const b2Vec2 notFromBelow[] = {b2Vec2(0, -1), b2Vec2(1, 0), b2Vec2(-1, 0)};
    for (const b2Vec2& normal : notFromBelow) {
        touch(brick(Stage1_6Layer::kBigBrickTag), normal);
        touch(brick(Stage1_6Layer::kHiddenBrickTag), normal);
    }
    EXPECT_EQ(shownCount(), "30");
    EXPECT_FALSE(brick(Stage1_6Layer::kHiddenBrickTag)->isVisible());
    // The default normal points up, a hit from below: it takes 30 to 29 and reveals the brick.
    touch(brick(Stage1_6Layer::kHiddenBrickTag));
    EXPECT_EQ(shownCount(), "29");
    EXPECT_TRUE(brick(Stage1_6Layer::kHiddenBrickTag)->isVisible());
}

TEST_F(Stage1_6LayerTest, TheTwentyEighthKnockBringsTheSecondBrickAndTheTwentyNinthTheSaws) {
    // 30 - 27 = 3, one knock short of the second brick.
    touch(brick(Stage1_6Layer::kBigBrickTag), b2Vec2(0, 1), 27);
    EXPECT_EQ(shownCount(), "3");
    EXPECT_EQ(brick(Stage1_6Layer::kSecondBrickTag), nullptr);
    touch(brick(Stage1_6Layer::kBigBrickTag));
    EXPECT_EQ(shownCount(), "2");
    GameObject* second = brick(Stage1_6Layer::kSecondBrickTag);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->getBoundingBox().origin, eng::Vec2(600, 216));
    EXPECT_TRUE(events("dead").empty());

    const size_t picturesBefore = childrenOfType(GameObject::kTypePlain).size();
    // The 29th knock kills rather than counts, so the label stays at 2.
    touch(brick(Stage1_6Layer::kBigBrickTag));
    EXPECT_EQ(shownCount(), "2");
    EXPECT_EQ(events("dead").size(), 1u);
    // The eight strips hug the brick's 48-point box (360-408, 192-240) on all four sides.
    std::vector<eng::Rect> saws;
    for (GameObject* picture : childrenOfType(GameObject::kTypePlain)) {
        if (!picture->getBody() && picture->getZOrder() == 0) saws.push_back(picture->getBoundingBox());
    }
    // The filter also lets through any plain picture that was there before the saws, so the total
    // is compared with the earlier number plus eight.
    ASSERT_EQ(saws.size(), picturesBefore + 8);
    // Two strips of 24 cover each 48-point side. The right pair starts at 360 + 48 = 408, the left
    // at 360 - 12 = 348, the upper at 192 + 48 = 240 and the lower at 192 - 12 = 180.
    const std::array<eng::Rect, 8> expected = {eng::Rect(408, 192, 12, 24), eng::Rect(408, 216, 12, 24),
                                               eng::Rect(348, 192, 12, 24), eng::Rect(348, 216, 12, 24),
                                               eng::Rect(360, 240, 24, 12), eng::Rect(384, 240, 24, 12),
                                               eng::Rect(360, 180, 24, 12), eng::Rect(384, 180, 24, 12)};
    for (const eng::Rect& rect : expected) {
        // Searched by position and size, so the order in which the saws were added does not
        // matter.
        const bool found = std::any_of(saws.begin(), saws.end(), [&](const eng::Rect& saw) {
            return saw.origin == rect.origin && saw.size.width == rect.size.width &&
                   saw.size.height == rect.size.height;
        });
        EXPECT_TRUE(found) << rect.origin.x << ", " << rect.origin.y;
    }
}

TEST_F(Stage1_6LayerTest, TheSecondBrickCountsOnceAndSendsOneMonster) {
    touch(brick(Stage1_6Layer::kBigBrickTag), b2Vec2(0, 1), 28);
    // Three contacts in one step take off just one: 30 - 28 - 1 = 1.
    touch(brick(Stage1_6Layer::kSecondBrickTag), b2Vec2(0, 1), 3);
    EXPECT_EQ(shownCount(), "1");
    std::vector<GameObject*> monsters = childrenOfType(GameObject::kTypeMonster);
    ASSERT_EQ(monsters.size(), 1u);
    GameObject* monster = monsters.front();
    // Made at (792, 96); the frame that made it has moved it one step of 240 points a second.
    EXPECT_EQ(monster->getBoundingBox().origin, eng::Vec2(792 - 240.0f / 60, 96));
    const b2Body* body = monster->getBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_kinematicBody);
    // 10 metres a second at 24 points to the metre is the 240 points a second used above.
    EXPECT_EQ(body->GetLinearVelocity(), b2Vec2(-10, 0));
    // With sensors alone the monster reports a touch without pushing the hero or being stopped by
    // the floor.
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        EXPECT_TRUE(fixture->IsSensor());
    EXPECT_TRUE(layer_->getPropsArray()->containsObject(monster));
    EXPECT_TRUE(events("dead").empty());
    touch(monster, b2Vec2(1, 0));
    EXPECT_EQ(events("dead").size(), 1u);
}

TEST_F(Stage1_6LayerTest, ZeroNeedsAllThreeAndEveryRefreshAtZeroAddsALady) {
    // The hidden brick is touched twice but counts once, so the 28 knocks that follow leave 30 - 1
    // - 28 = 1, not 0.
    touch(brick(Stage1_6Layer::kHiddenBrickTag), b2Vec2(0, 1), 2);
    touch(brick(Stage1_6Layer::kBigBrickTag), b2Vec2(0, 1), 28);
    EXPECT_EQ(shownCount(), "1");
    EXPECT_TRUE(childrenOfType(GameObject::kTypeWin).empty());
    touch(brick(Stage1_6Layer::kSecondBrickTag));
    EXPECT_EQ(shownCount(), "0");
    ASSERT_EQ(childrenOfType(GameObject::kTypeWin).size(), 1u);
    GameObject* lady = childrenOfType(GameObject::kTypeWin).front();
    EXPECT_EQ(lady->getBoundingBox().origin, eng::Vec2(720, 96));
    ASSERT_NE(lady->getBody(), nullptr);
    EXPECT_TRUE(lady->getBody()->GetFixtureList()->IsSensor());
    // Intended: a refresh that finds 0 again brings one more lady.
    touch(brick(Stage1_6Layer::kSecondBrickTag));
    // Neither brick counts again, yet each touch refreshes the label at 0, giving 1 + 2 = 3
    // ladies.
    touch(brick(Stage1_6Layer::kHiddenBrickTag));
    EXPECT_EQ(childrenOfType(GameObject::kTypeWin).size(), 3u);
    EXPECT_TRUE(events("win").empty());
    touch(lady, b2Vec2(1, 0));
    EXPECT_EQ(events("win").size(), 1u);
}
