/*
 * Checks how a stage counts bullet hits on its slimes and its clock. Each shot is a bullet handed
 * straight to the layer's contact callback, so nothing has to fly or collide and several hits can
 * land within one step. The slime count changes at once, while a slime's removal and the clock's
 * new state are looked for after a step. Wins and clock states are read from the events the test
 * bed has recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "physics/BulletObject.h"
#include "physics/Player.h"
#include "stage/PlatformStageLayer.h"
#include "stages/Stage1_3Layer.h"
#include "stages/Stage1_3Scene.h"

namespace {

class Stage1_3LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        std::vector<std::string> rows(17, std::string(34, '.'));
        for (int i = 0; i < 3; ++i) rows.push_back(std::string(34, '#'));
        writeMap("TMX_1_3.tmx", rows);
        struct Picture {
            const char* name;
            int width, height;
        };
        for (const Picture& picture :
             {Picture{"Slime_1.png", 48, 48}, Picture{"Aircraft_normal.png", 48, 48},
              Picture{"RoundBullet.png", 12, 12}, Picture{"Stage1_3_clock_normal.png", 80, 80},
              Picture{"Stage1_3_clock_cry.png", 80, 80}, Picture{"Stage1_3_clock_dead.png", 80, 80},
              Picture{"Stage1_3_block1.png", 152, 300}, Picture{"Stage1_3_block2.png", 140, 140}}) {
            writePicture(picture.name, picture.width, picture.height);
        }
        layer = runStage<Stage1_3Scene, Stage1_3Layer>();
        ASSERT_NE(layer, nullptr);
    }

    GameObject* firstOfType(int type) const {
        for (GameObject* object : layer->getPropsArray()->snapshot()) {
            // A destroyed object is passed over even if it is still listed, so the result can be
            // shot at; null means none is left.
            if (object->getType() == type && !object->isDestroyed()) return object;
        }
        return nullptr;
    }

    // A bullet's contact beginning with prop, as the props listener reports it.
    void shoot(eng::Sprite* prop) {
        // Every shot uses a new bullet, so no hit depends on what an earlier one did to its
        // bullet.
        BulletObject* bullet = BulletObject::create();
        layer->addChild(bullet);
        layer->BulletWithPropsBeginContactCallback(bullet, prop, nullptr, b2Vec2(0, 0));
    }

    Stage1_3Layer* layer = nullptr;
};

TEST_F(Stage1_3LayerTest, SlimeReachedByTwoShotsBeforeItsRemovalCountsOnce) {
    GameObject* slime = firstOfType(GameObject::kTypeSlime);
    ASSERT_NE(slime, nullptr);
    shoot(slime);
    shoot(slime);
    // Two hits on one slime take 25 down to 24. The second comes before the step that destroys it,
    // and the third, after that step, must not count either.
    EXPECT_EQ(layer->getSlimesLeft(), 24);
    steps(2);
    EXPECT_TRUE(slime->isDestroyed());
    shoot(slime);
    EXPECT_EQ(layer->getSlimesLeft(), 24);
}

TEST_F(Stage1_3LayerTest, TwentyFiveShotSlimesWinWhateverTheClock) {
    std::vector<GameObject*> slimes;
    for (GameObject* object : layer->getPropsArray()->snapshot()) {
        if (object->getType() == GameObject::kTypeSlime) slimes.push_back(object);
    }
    ASSERT_EQ(slimes.size(), 25u);
    // The slimes are collected before the first shot, so the shooting cannot disturb the walk over
    // the props.
    for (GameObject* slime : slimes) shoot(slime);
    EXPECT_EQ(layer->getSlimesLeft(), 0);
    EXPECT_EQ(events("win").size(), 1u);
}

TEST_F(Stage1_3LayerTest, ClockCriesAtTheThirdHitAndDiesAtTheSixthOnTheNextFrame) {
    struct Case {
        int hits;
        const char* state;  // the clock's last state event after the next frame; null: none
    };
    // Hits add up from row to row, giving totals of 2, 3, 5, 6 and 7. The state is the latest
    // event so far, so crying still stands at 5 and dead at 7.
    const Case cases[] = {{2, nullptr}, {1, "crying"}, {2, "crying"}, {1, "dead"}, {1, "dead"}};
    int total = 0;
    for (const Case& c : cases) {
        for (int i = 0; i < c.hits; ++i) shoot(layer->getClock());
        total += c.hits;
        const auto before = events("clock");
        steps(1);
        const auto after = events("clock");
        // The count does not stop at zero: seven hits give 6 - 7 = -1.
        EXPECT_EQ(layer->getClockLife(), 6 - total);
        if (!c.state) {
            EXPECT_TRUE(after.empty()) << total << " hits";
            continue;
        }
        ASSERT_FALSE(after.empty()) << total << " hits";
        EXPECT_EQ(std::get<std::string>(after.back().fields.front().second), c.state) << total << " hits";
        // Hits four, five and seven show nothing new.
        const bool changes = total == 3 || total == 6;
        EXPECT_EQ(after.size() > before.size(), changes) << total << " hits";
    }
    // Unlike a shot slime, the dead clock stays on the stage.
    EXPECT_TRUE(layer->getClock()->isVisible());
    EXPECT_FALSE(layer->getClock()->isDestroyed());
}

TEST_F(Stage1_3LayerTest, ShotsAtOtherPropsChangeNothing) {
    shoot(layer->getPlayer());
    for (int i = 0; i < 3; ++i) shoot(layer->getClock());
    steps(1);
    // The resume sensor now exists; a shot at it is neither a clock hit nor a slime.
    GameObject* sensor = nullptr;
    for (eng::Node* child : layer->getChildren()) {
        // The low 16 bits of a tag hold the stage tag and the type sits above them, so the mask
        // finds the sensor whatever its type.
        if ((child->getTag() & 0xFFFF) == Stage1_3Layer::kResumeSensorTag)
            sensor = dynamic_cast<GameObject*>(child);
    }
    ASSERT_NE(sensor, nullptr);
    shoot(sensor);
    // The three clock hits account for 6 - 3 = 3; the shots at the hero and the sensor took
    // nothing.
    EXPECT_EQ(layer->getClockLife(), 3);
    EXPECT_EQ(layer->getSlimesLeft(), 25);
}

}  // namespace
