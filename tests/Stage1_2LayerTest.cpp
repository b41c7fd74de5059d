/*
 * Checks a stage's deadly touches, sensors, one-time jobs and moving bridge on a generated map
 * with generated pictures. Touches are passed straight to the layer's contact callback with a
 * chosen normal, so the hero need not be steered to a prop. What a touch sets off is often a
 * queued job, which runs in the next step and then shows up as a job event. Sprung traps stay
 * sprung for as long as the layer lives, so a test that needs them unsprung again calls newLife.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/SpriteBatchNode.h"
#include "physics/Player.h"
#include "physics/UnknownBrick.h"
#include "stage/PropRule.h"
#include "stages/Stage1_2Layer.h"
#include "stages/Stage1_2Scene.h"

namespace {

class Stage1_2LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        // Twenty rows of 83 cells each, the last four of them filled.
        std::vector<std::string> rows(16, std::string(83, '.'));
        for (int i = 0; i < 4; ++i) rows.push_back(std::string(83, '#'));
        writeMap("TMX_1_2.tmx", rows);
        struct Picture {
            const char* name;
            int width, height;
        };
        for (const Picture& picture :
             {Picture{"Stage1_2_hello.png", 144, 72}, Picture{"Switch_machine_off.png", 48, 48},
              Picture{"Switch_machine_on.png", 48, 48}, Picture{"Saw_72x12.png", 72, 12},
              Picture{"Spring.png", 48, 36}, Picture{"Cloud_normal.png", 160, 80},
              Picture{"Cloud_bad.png", 160, 80}, Picture{"Brick.png", 48, 48}, Picture{"Grass.png", 72, 24},
              Picture{"Flower.png", 48, 48}, Picture{"Saw2_24x12_bottom.png", 24, 12},
              Picture{"Sword.png", 24, 24}}) {
            writePicture(picture.name, picture.width, picture.height);
        }
        // Comes last because the stage is built from the map and pictures written above.
        newLife();
    }

    // A stage scene of its own: every case starts a life with no trap sprung.
    void newLife() {
        layer = runStage<Stage1_2Scene, Stage1_2Layer>();
        ASSERT_NE(layer, nullptr);
    }

    // The layer's objects (batched ones too) of this type and stage tag.
    std::vector<GameObject*> objects(int type, int tag) const {
        std::vector<GameObject*> found;
        collect(layer, type, tag, found);
        return found;
    }

    static void collect(eng::Node* parent, int type, int tag, std::vector<GameObject*>& found) {
        for (eng::Node* child : parent->getChildren()) {
            // Batched sprites are children of the batch node, not of the layer, so a look at the
            // layer's own children would miss them. Other kinds of node are not searched further.
            if (dynamic_cast<eng::SpriteBatchNode*>(child)) collect(child, type, tag, found);
            auto* object = dynamic_cast<GameObject*>(child);
            if (object && object->getType() == type && stageTagOf(object) == tag) found.push_back(object);
        }
    }

    // A count other than one is reported with its type and tag but does not end the test: the
    // first match is returned, or null when there is none.
    GameObject* only(int type, int tag) const {
        const std::vector<GameObject*> found = objects(type, tag);
        EXPECT_EQ(found.size(), 1u) << "type " << type << " tag " << tag;
        return found.empty() ? nullptr : found.front();
    }

    // The hero's touch beginning with prop; normal points from the hero toward the prop.
    void touch(GameObject* prop, b2Vec2 normal) {
        // There is no physics contact behind this call, so the contact argument is null and the
        // prop and the normal have to decide the outcome.
        layer->PlayerWithPropsBeginContactCallback(layer->getPlayer(), prop, nullptr, normal);
    }

    size_t jobsNamed(const std::string& name) const {
        size_t count = 0;
        for (const SeenEvent& job : events("job")) {
            // The job's name is the first field of its event and must be a string, or std::get
            // throws.
            count += std::get<std::string>(job.fields.front().second) == name ? 1 : 0;
        }
        return count;
    }

    Stage1_2Layer* layer = nullptr;
};

TEST_F(Stage1_2LayerTest, TouchesKillOnlyFromTheirDeadlySide) {
    // With the normal (0, 1) the prop is over the hero's head; with (0, -1) he is on top of it.
    const b2Vec2 above(0, 1), below(0, -1), side(1, 0);
    struct Case {
        int type, tag;
        b2Vec2 normal;
        bool dies;
    };
    const Case cases[] = {
        {GameObject::kTypeStageProp, 0, above, true},   // the sign comes down on his head
        {GameObject::kTypeStageProp, 0, below, false},  // standing on the sign
        {GameObject::kTypeStageProp, 6, below, true},   // landing on the wall's top
        {GameObject::kTypeStageProp, 6, side, false},   // the wall's side
        {GameObject::kTypeStageProp, 7, below, false},  // the spring throws, it does not kill
        {GameObject::kTypeStageProp, 9, below, false},  // the upper platform is plain
        {GameObject::kTypeThorny, 8, side, true},       // the cloud
    };
    for (const Case& c : cases) {
        // A death ends the game for that layer, so without a new one the rows after the first
        // deadly case would find isGameOver already true.
        newLife();
        // Several props can share a type and tag, such as the two wall bricks tagged 6, and the
        // first one stands for them.
        touch(objects(c.type, c.tag).front(), c.normal);
        EXPECT_EQ(layer->isGameOver(), c.dies) << "type " << c.type << " tag " << c.tag;
    }
}

TEST_F(Stage1_2LayerTest, SpringTakesControlForTheRestOfTheLife) {
    GameObject* spring = only(GameObject::kTypeStageProp, 7);
    // A touch from the side leaves the player in control; the landing with normal (0, -1) sets the
    // spring off.
    touch(spring, b2Vec2(1, 0));
    EXPECT_TRUE(layer->getPlayer()->isControlEnabled());
    touch(spring, b2Vec2(0, -1));
    EXPECT_FALSE(layer->getPlayer()->isControlEnabled());
    // Control is lost at the touch itself, but the throw is a queued job, so the upward speed can
    // be read only after a step.
    steps(1);
    EXPECT_EQ(jobsNamed("springInvoke"), 1u);
    EXPECT_GT(layer->getPlayer()->getBody()->GetLinearVelocity().y, 30.0f);
    newLife();
    EXPECT_TRUE(layer->getPlayer()->isControlEnabled());
}

TEST_F(Stage1_2LayerTest, SensorTrapsFireOnce) {
    for (int tag : {2, 10, 11}) {
        GameObject* sensor = only(GameObject::kTypeSensor, tag);
        touch(sensor, b2Vec2(0, 0));
        touch(sensor, b2Vec2(0, 0));
        // Two touches before a step must queue one job. The step runs it and empties the queue, so
        // the 0 after the third touch shows that the sensor is spent and not merely waiting for
        // its job.
        EXPECT_EQ(layer->getCachedJobCount(), 1u) << "sensor " << tag;
        steps(1);
        touch(sensor, b2Vec2(0, 0));
        EXPECT_EQ(layer->getCachedJobCount(), 0u) << "sensor " << tag;
    }
}

TEST_F(Stage1_2LayerTest, OneTimeJobsQueuedTwiceActOnce) {
    using Job = void (Stage1_2Layer::*)();
    const Job jobs[] = {&Stage1_2Layer::showFlower, &Stage1_2Layer::showHiddenGrass,
                        &Stage1_2Layer::showSawInWallTop};
    for (Job job : jobs) {
        // Each job is called twice on the same layer: the first call must add children, the second
        // none.
        Stage1_2Layer* stage = layer;
        const size_t before = stage->getChildren().size();
        (stage->*job)();
        const size_t once = stage->getChildren().size();
        (stage->*job)();
        EXPECT_GT(once, before);
        EXPECT_EQ(stage->getChildren().size(), once);
    }
    EXPECT_EQ(objects(GameObject::kTypeThorny, 5).size(), 1u);
    // The six floor saws and the one under the grass.
    EXPECT_EQ(objects(GameObject::kTypeThorny, 3).size(), 7u);
}

TEST_F(Stage1_2LayerTest, OnlyHiddenBrickAUsedUpCallsUpTheGrass) {
    for (UnknownBrick* brick :
         {static_cast<UnknownBrick*>(only(GameObject::kTypeUnknownBrick, 4)),
          static_cast<UnknownBrick*>(objects(GameObject::kTypeUnknownBrick, 65535).front())}) {
        layer->onActivate(brick);
    }
    // Read before any step, while a job queued by either brick would still be in the cache.
    EXPECT_EQ(layer->getCachedJobCount(), 0u);
    auto* brickA = dynamic_cast<UnknownBrick*>(only(GameObject::kTypeUnknownBrick, 1));
    ASSERT_NE(brickA, nullptr);
    // The test calls onActivate itself, so the link through which the brick reports to the layer
    // needs its own check.
    EXPECT_EQ(brickA->getDelegate(), layer);
    layer->onActivate(brickA);
    steps(1);
    EXPECT_EQ(jobsNamed("showHiddenGrass"), 1u);
}

TEST_F(Stage1_2LayerTest, WallHoldsTwelveBricksBeyondItsBatchCapacity) {
    // The twelve bricks are split by tag: two carry 6, the tag that kills on landing in the touch
    // test above, and ten carry kLastStageTag.
    EXPECT_EQ(objects(GameObject::kTypeStageProp, 6).size(), 2u);
    EXPECT_EQ(objects(GameObject::kTypeStageProp, kLastStageTag).size(), 10u);
    EXPECT_EQ(layer->getUpperPlatformArray()->count(), 5u);
}

TEST_F(Stage1_2LayerTest, BridgeBodiesFollowTheirPicturesAndAFrameOfNoTimeLeavesThemFinite) {
    layer->beginSeparate();
    // A frame of zero length: a speed worked out as distance over frame time would divide by zero
    // here.
    layer->update(0);
    for (GameObject* half : {layer->getMoveBrickLeft(), layer->getMoveBrickRight()}) {
        const b2Vec2 velocity = half->getBody()->GetLinearVelocity();
        EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y));
    }
    seconds(0.5);
    struct Case {
        GameObject* half;
        float centreX;
    };
    for (const Case& c : {Case{layer->getMoveBrickLeft(), 1524}, Case{layer->getMoveBrickRight(), 1692}}) {
        EXPECT_FLOAT_EQ(c.half->getPositionX(), c.centreX);
        // Bodies are measured in metres and pictures in points, at 24 points to the metre: 1524
        // points are 63.5 m and 1692 are 70.5 m.
        EXPECT_NEAR(c.half->getBody()->GetPosition().x * 24, c.centreX, 0.01);
        EXPECT_FLOAT_EQ(c.half->getBody()->GetLinearVelocity().y, 0);
    }
}

}  // namespace
