/*
 * Feeds begin-contacts to the layer by hand and checks the outcome in the recorded events and the
 * state of the bodies. Contacts sent before one step stand for a single touch, while a step
 * between them makes them separate touches. Sensors, ground and the crumbling block are found by
 * their tags, and recorded events add up over the whole test, so the counts cover everything since
 * its start.
 */
#include <gtest/gtest.h>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "physics/Player.h"
#include "stages/Stage1_5Layer.h"
#include "stages/Stage1_5Scene.h"

// What a scripted run cannot make happen on purpose: several begin-contacts of one touch in
// one step, and Box2D listing the missile before the hero. The real map and pictures are used.
class Stage1_5LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        scene_ = Stage1_5Scene::create();
        ASSERT_NE(scene_, nullptr);
        eng::Director::getInstance().runWithScene(scene_);
        steps(1);
        layer_ = static_cast<Stage1_5Layer*>(scene_->getPlatformStageLayer());
    }
    Player* hero() const { return layer_->getPlayer(); }
    // A child's tag holds the type above bit 16 and the stage tag below it: type 3 with stage tag
    // 5 would be 3 * 65536 + 5 = 196613. A stage tag must fit in 16 bits or it would spill into
    // the type. The result is null when no child has the tag, so callers check it first.
    GameObject* prop(int type, int stageTag) const {
        return static_cast<GameObject*>(layer_->getChildByTag((type << 16) | stageTag));
    }
    void touch(GameObject* object, b2Vec2 normal) {
        layer_->PlayerWithPropsBeginContactCallback(hero(), object, nullptr, normal);
    }
    size_t seen(const std::string& event, const std::string& name) const {
        size_t count = 0;
        for (const SeenEvent& seenEvent : events(event)) {
            // The key is compared first because std::get throws if the field holds something other
            // than a string. Each match adds 1, since the bool converts to a number.
            for (const auto& [key, value] : seenEvent.fields)
                count += key == "name" && std::get<std::string>(value) == name;
        }
        return count;
    }

    Stage1_5Scene* scene_ = nullptr;
    Stage1_5Layer* layer_ = nullptr;
};

TEST_F(Stage1_5LayerTest, EachTriggerQueuesItsJobOnceForAllTheContactsOfOneTouch) {
    struct Case {
        int tag;
        const char* job;
    };
    const Case cases[] = {
        {Stage1_5Layer::kMissileSensorTag, "launchMissile"},
        {Stage1_5Layer::kSecondGroundSensorTag, "ground2Fall"},
        {Stage1_5Layer::kThirdGroundSensorTag, "ground3Fall"},
        {Stage1_5Layer::kFourthGroundSensorTag, "ground4Fall"},
    };
    for (const Case& c : cases) {
        GameObject* sensor = prop(GameObject::kTypeSensor, c.tag);
        ASSERT_NE(sensor, nullptr) << c.job;
        // All three contacts land before the frame that runs the jobs, so a trigger that did not
        // remember its first touch would queue its job three times.
        for (int i = 0; i < 3; ++i) touch(sensor, b2Vec2(1, 0));
        steps(1);
        EXPECT_EQ(seen("job", c.job), 1u) << c.job;
    }
}

TEST_F(Stage1_5LayerTest, TheFirstGroundFallsOnEveryTouch) {
    GameObject* ground = prop(GameObject::kTypeGround, Stage1_5Layer::kFirstGroundTag);
    ASSERT_NE(ground, nullptr);
    touch(ground, b2Vec2(0, -1));
    // The step separates the two touches, and the ground queues its job again for the second,
    // unlike the sensors, which queue theirs once.
    steps(1);
    touch(ground, b2Vec2(0, -1));
    steps(1);
    EXPECT_EQ(seen("job", "ground1Fall"), 2u);
    for (GameObject* block : *layer_->getGroundShouldFallArray1())
        EXPECT_EQ(block->getBody()->GetType(), b2_dynamicBody);
    // The second group must stay static, which shows that the first ground's job lets go of its
    // own blocks only.
    EXPECT_EQ(layer_->getGroundShouldFallArray2()->objectAtIndex(0)->getBody()->GetType(), b2_staticBody);
}

TEST_F(Stage1_5LayerTest, TheCrumblingBlockBreaksOnceHoweverOftenItIsLandedOn) {
    GameObject* block = prop(GameObject::kTypeStageProp, Stage1_5Layer::kCrumblingBlockTag);
    ASSERT_NE(block, nullptr);
    // From the side and from below: neither may start the break, and the half second gives a
    // delayed one time to show itself.
    touch(block, b2Vec2(1, 0));
    touch(block, b2Vec2(0, 1));
    seconds(0.5);
    EXPECT_EQ(seen("sfx", "Audio_brick_broken.mp3"), 0u);
    for (int i = 0; i < 3; ++i) touch(block, b2Vec2(0, -1));
    seconds(0.1);
    // A late landing, 0.1 seconds after the first three, must not start a second break. The sound
    // is counted only after another half second, when a repeat would have been heard.
    touch(block, b2Vec2(0, -1));
    seconds(0.5);
    EXPECT_EQ(seen("sfx", "Audio_brick_broken.mp3"), 1u);
    EXPECT_TRUE(block->isDestroyed());
}

TEST_F(Stage1_5LayerTest, TheMissileListedBeforeTheHeroStillKills) {
    layer_->launchMissile();
    GameObjectArray* props = layer_->getPropsArray();
    // A launched missile is appended to the props, so it is the last one; the type check below
    // guards that assumption.
    GameObject* missile = props->objectAtIndex(props->count() - 1);
    ASSERT_EQ(GameObject::typeOf(missile), GameObject::kTypeBullet);
    // The missile takes the first place and the hero the second, the reverse of the order used for
    // the hero's own contacts.
    layer_->BulletWithPropsBeginContactCallback(missile, hero(), nullptr, b2Vec2(0, 0));
    EXPECT_TRUE(hero()->isDead());
}
