#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "engine/SpriteBatchNode.h"
#include "physics/Player.h"
#include "stage/PropRule.h"
#include "stages/Stage3_2Layer.h"
#include "stages/Stage3_2Scene.h"

namespace {

class Stage3_2LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        std::vector<std::string> rows(16, std::string(98, '.'));
        for (int i = 0; i < 4; ++i)
            rows.push_back(std::string(68, '#') + std::string(20, '.') + std::string(10, '#'));
        writeMap("TMX_3_2.tmx", rows);
        struct Picture {
            const char* name;
            int width, height;
        };
        for (const Picture& picture :
             {Picture{"UnknownBrickOver.png", 48, 48}, Picture{"FloatPlatform.png", 96, 24},
              Picture{"Saw_72x12.png", 72, 12}, Picture{"Saw2_24x12_top.png", 24, 12},
              Picture{"Switch_machine_off.png", 48, 48}, Picture{"Switch_machine_on.png", 48, 48},
              Picture{"Switch_machine_broken.png", 48, 48}, Picture{"Missile_48x72_toleft.png", 72, 48},
              Picture{"Flower.png", 48, 48}, Picture{"Slime_1.png", 48, 48}, Picture{"Slime_2.png", 48, 48},
              Picture{"Bridge.png", 24, 6}}) {
            writePicture(picture.name, picture.width, picture.height);
        }
        newLife();
    }

    // A stage scene of its own: every case starts a life with no trap sprung.
    void newLife() {
        layer = runStage<Stage3_2Scene, Stage3_2Layer>();
        ASSERT_NE(layer, nullptr);
    }

    GameObject* missile() const {
        for (GameObject* object : *layer->getPropsArray()) {
            if (object->getType() == GameObject::kTypeBullet) return object;
        }
        return nullptr;
    }

    // The hero lands on (vertical speed) or walks onto the switch; the jobs run a step later.
    void touchSwitch(bool landing) {
        layer->getPlayer()->getBody()->SetLinearVelocity(b2Vec2(0, landing ? -5.0f : 0.0f));
        layer->PlayerWithPropsBeginContactCallback(layer->getPlayer(), layer->getSwitch(), nullptr,
                                                   b2Vec2(0, -1));
        steps(1);
    }

    size_t bridgePieces() const { return layer->getCrashBridgeArray()->count(); }

    size_t bridgePiecesInProps() const {
        size_t count = 0;
        for (const GameObject* object : *layer->getPropsArray())
            count += object->getType() == GameObject::kTypeGround && stageTagOf(object) == 10;
        return count;
    }

    Stage3_2Layer* layer = nullptr;
};

TEST_F(Stage3_2LayerTest, MissileKillsFromTheSideAndCarriesFromAbove) {
    // Box2D may list either body first; both ways must agree.
    struct Case {
        b2Vec2 normal;
        bool heroFirst;
        bool dies;
    };
    const Case cases[] = {
        {b2Vec2(0, -1), true, false},  // he stands on it
        {b2Vec2(0, 1), false, false},  // the same, the missile listed first
        {b2Vec2(1, 0), true, true},    // it flies into him
        {b2Vec2(-1, 0), false, true}, {b2Vec2(0.6f, -0.8f), true, true},  // a corner has a sideways part
    };
    for (const Case& c : cases) {
        newLife();
        seconds(0.55);
        GameObject* rocket = missile();
        ASSERT_NE(rocket, nullptr);
        if (c.heroFirst) {
            layer->PlayerWithPropsBeginContactCallback(layer->getPlayer(), rocket, nullptr, c.normal);
        } else {
            layer->BulletWithPropsBeginContactCallback(rocket, layer->getPlayer(), nullptr, c.normal);
        }
        EXPECT_EQ(layer->isGameOver(), c.dies) << c.normal.x << ", " << c.normal.y;
    }
}

TEST_F(Stage3_2LayerTest, ThirdLandingKeepsTheBridgeItRaises) {
    touchSwitch(true);
    touchSwitch(true);
    EXPECT_EQ(bridgePieces(), 20u);
    seconds(2.1);
    // Two landings: the bridge still collapses, and its pieces leave both arrays.
    EXPECT_EQ(bridgePieces(), 0u);
    EXPECT_EQ(bridgePiecesInProps(), 0u);
    touchSwitch(true);
    EXPECT_EQ(bridgePieces(), 20u);
    seconds(2.1);
    EXPECT_EQ(bridgePieces(), 20u);
    EXPECT_EQ(bridgePiecesInProps(), 20u);
    // Broken: a walk-on raises nothing more while a bridge stands, and landings count on
    // below zero without effect.
    touchSwitch(false);
    touchSwitch(true);
    seconds(2.1);
    EXPECT_EQ(bridgePieces(), 20u);
}

TEST_F(Stage3_2LayerTest, WalkOnIsNoLanding) {
    for (int i = 0; i < 3; ++i) {
        touchSwitch(false);
        seconds(2.1);
    }
    EXPECT_EQ(bridgePieces(), 0u);
}

TEST_F(Stage3_2LayerTest, FloatFollowsItsPictureEvenOnAnEmptyFrame) {
    layer->beginFloatMoveRight();
    // A frame of no time must not turn the body's velocity into infinity.
    layer->update(0);
    const b2Vec2 velocity = layer->getFloat1()->getBody()->GetLinearVelocity();
    EXPECT_TRUE(std::isfinite(velocity.x));
    seconds(0.5);
    const b2Body* body = layer->getFloat1()->getBody();
    EXPECT_NEAR(body->GetPosition().x * 24, 864, 0.5);
    EXPECT_FLOAT_EQ(body->GetLinearVelocity().x, 0);
}

}  // namespace
