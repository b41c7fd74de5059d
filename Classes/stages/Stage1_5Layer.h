#pragma once

#include <vector>

#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

class GoldObject;
class UnknownBrick;

// Stage 1-5: almost no ground can be trusted. The hero drops in onto ground that collapses
// under him, the block he escapes to crumbles, coins lure him onto a second stretch that
// falls, a missile shoots up from below mid-stage, and two more stretches fall away when he
// reaches them.
class Stage1_5Layer : public PlatformStageLayer {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage1_5Layer)
    ~Stage1_5Layer() override;

    // The blocks of each stretch of ground that falls. The setters retain the new array and
    // release the old one.
    virtual GameObjectArray* getGroundShouldFallArray1() const { return groundShouldFall_[0]; }
    virtual void setGroundShouldFallArray1(GameObjectArray* array);
    virtual GameObjectArray* getGroundShouldFallArray2() const { return groundShouldFall_[1]; }
    virtual void setGroundShouldFallArray2(GameObjectArray* array);
    virtual GameObjectArray* getGroundShouldFallArray3() const { return groundShouldFall_[2]; }
    virtual void setGroundShouldFallArray3(GameObjectArray* array);
    virtual GameObjectArray* getGroundShouldFallArray4() const { return groundShouldFall_[3]; }
    virtual void setGroundShouldFallArray4(GameObjectArray* array);

    // The sign, the four stretches of ground, the crumbling block, the hidden bricks, the
    // coins and the trigger areas.
    void initStageProps() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // The hero and the missile meet here when Box2D lists the missile first.
    void BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(1536, 96); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(120, 456); }
    std::string getTileMapFileName() override { return "TMX_1_5.tmx"; }
    eng::Vec2 getSaveFlagLeftBootomPoint() override { return eng::Vec2(960, 96); }

    // missile, falling1 to falling4 (the blocks of each stretch already falling), block (1
    // while the crumbling block stands), coins (left) and bricks (hidden bricks shown).
    void addDumpFields(eng::TraceFields& fields) const override;

    // --- jobs of the cached job queue ---------------------------------------------------
    // Each drops every block of its stretch of ground.
    void ground1Fall();
    void ground2Fall();
    void ground3Fall();
    void ground4Fall();
    // The missile from below the middle of the stage.
    void launchMissile();

    bool isMissileLaunched() const { return missileLaunched_; }

    static constexpr int kFirstGroundTag = 1;
    static constexpr int kSecondGroundTag = 2;
    static constexpr int kCrumblingBlockTag = 0;
    static constexpr int kSecondGroundSensorTag = 3;
    static constexpr int kThirdGroundSensorTag = 4;
    static constexpr int kFourthGroundSensorTag = 5;
    static constexpr int kMissileSensorTag = 6;

protected:
    Stage1_5Layer() = default;

private:
    using Rule = PropRule<Stage1_5Layer>;
    static constexpr int kStretches = 4;

    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onFirstGround(const PropTouch& touch);
    void onCrumblingBlock(const PropTouch& touch);
    void onMissileSensor(const PropTouch& touch);
    void onSecondGroundSensor(const PropTouch& touch);
    void onThirdGroundSensor(const PropTouch& touch);
    void onFourthGroundSensor(const PropTouch& touch);
    void onMissile(const PropTouch& touch);
    void onCoin(const PropTouch& touch);

    // --- building blocks --------------------------------------------------------------------
    // Hidden question bricks in a row from corner, shown when knocked from below.
    void addHiddenBricks(eng::Vec2 corner, int count);
    void addCoins();
    void addCrumblingBlock();
    void addGreetingSign();
    // Queues job unless the sensor had been touched before.
    void queueOnFirstTouch(const PropTouch& touch, const char* name, SEL_JOB job);

    GameObjectArray* groundShouldFall_[kStretches] = {};  // retained
    // Children of the layer, kept for the dump.
    GameObject* crumblingBlock_ = nullptr;
    std::vector<GoldObject*> coins_;
    std::vector<UnknownBrick*> hiddenBricks_;
    bool missileLaunched_ = false;
};
