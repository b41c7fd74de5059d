#include <gtest/gtest.h>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "physics/Player.h"
#include "physics/ThornyObject.h"
#include "stage/StageProbe.h"
#include "stages/Stage1_1Layer.h"
#include "stages/Stage1_1Scene.h"

// What a scripted run cannot make happen on purpose: several begin-contacts for one knock in
// one step, and Box2D listing a missile before the hero. The real map and pictures are used.
class Stage1_1LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        scene_ = Stage1_1Scene::create();
        ASSERT_NE(scene_, nullptr);
        eng::Director::getInstance().runWithScene(scene_);
        steps(1);
        layer_ = static_cast<Stage1_1Layer*>(scene_->getPlatformStageLayer());
    }
    Player* hero() const { return layer_->getPlayer(); }
    GameObject* prop(int type, int stageTag) const {
        return static_cast<GameObject*>(layer_->getChildByTag((type << 16) | stageTag));
    }
    // The contact the hero's body has with object's, once he rests on it.
    b2Contact* contactWith(GameObject* object) const {
        for (b2ContactEdge* edge = hero()->getBody()->GetContactList(); edge; edge = edge->next) {
            if (edge->other == object->getBody() && edge->contact->IsTouching()) return edge->contact;
        }
        return nullptr;
    }

    Stage1_1Scene* scene_ = nullptr;
    Stage1_1Layer* layer_ = nullptr;
};

TEST_F(Stage1_1LayerTest, TheQuestionBrickGivesOneBlockHoweverOftenItsJobRuns) {
    const size_t props = layer_->getPropsArray()->count();
    layer_->UnknownBrick1KnockedCallback();
    ThornyObject* block = layer_->getHelloBlock();
    ASSERT_NE(block, nullptr);
    layer_->UnknownBrick1KnockedCallback();
    EXPECT_EQ(layer_->getHelloBlock(), block);
    EXPECT_EQ(layer_->getPropsArray()->count(), props + 1);
}

TEST_F(Stage1_1LayerTest, AMessageBrickCountsOnceForAllTheContactsOfOneKnock) {
    // Resting on the question brick gives a contact whose points lie above the message
    // brick's centre: a knock the stage counts but the base does not reveal, so only the
    // brick's own flag keeps a repeated contact from counting again.
    GameObject* question = prop(GameObject::kTypeUnknownBrick, 3);
    GameObject* letterU = prop(GameObject::kTypeUnknownBrick, 8);
    ASSERT_NE(question, nullptr);
    ASSERT_NE(letterU, nullptr);
    ASSERT_TRUE(StageProbe::placeHero(eng::Vec2(150, 242)));
    seconds(0.5);
    b2Contact* contact = contactWith(question);
    ASSERT_NE(contact, nullptr);
    for (int i = 0; i < 3; ++i)
        layer_->PlayerWithPropsBeginContactCallback(hero(), letterU, contact, b2Vec2(0, 1));
    steps(1);
    EXPECT_EQ(countNamed("job", "horinalFiveBrickKnocked"), 1);
    EXPECT_EQ(layer_->getBricksToKnock(), 4);
    EXPECT_FALSE(letterU->isVisible());
}

TEST_F(Stage1_1LayerTest, AMissileListedBeforeTheHeroStillKills) {
    layer_->tick3();
    GameObjectArray* props = layer_->getPropsArray();
    GameObject* missile = props->objectAtIndex(props->count() - 1);
    ASSERT_EQ(GameObject::typeOf(missile), GameObject::kTypeBullet);
    layer_->BulletWithPropsBeginContactCallback(missile, hero(), nullptr, b2Vec2(0, 0));
    EXPECT_TRUE(hero()->isDead());
    EXPECT_EQ(events("dead").size(), 1u);
}
