#pragma once

#include "physics/UnknownBrickDelegate.h"
#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

class UnknownBrick;
namespace eng {
class SpriteBatchNode;
}

// Stage 4-4 starts on a bridge that crumbles from both ends. An upside-down question brick,
// stamped on three times, glides over the gap and bursts on the way; a second one launches a
// slow missile to ride past six leaping slimes. Three roads lead to the lady, one above the
// other, and each springs a trap. Hitting an upside-down brick from below kills.
class Stage4_4Layer : public PlatformStageLayer, public UnknownBrickDelegate {
public:
    ENG_CREATE(Stage4_4Layer)
    ~Stage4_4Layer() override;

    // The bricks and the missile are children of the layer or the map: plain stores.
    virtual UnknownBrick* getUnknown1() const { return unknown1_; }
    virtual void setUnknown1(UnknownBrick* brick) { unknown1_ = brick; }
    virtual UnknownBrick* getUnknown2() const { return unknown2_; }
    virtual void setUnknown2(UnknownBrick* brick) { unknown2_ = brick; }
    virtual GameObject* getMissileToRight() const { return missileToRight_; }
    virtual void setMissileToRight(GameObject* missile) { missileToRight_ = missile; }
    // The arrays below are retained by their setters; the old one is released.
    virtual GameObjectArray* getBridgeArray() const { return bridgeArray_; }
    virtual void setBridgeArray(GameObjectArray* pieces);
    virtual GameObjectArray* getSlimeArray() const { return slimeArray_; }
    virtual void setSlimeArray(GameObjectArray* slimes);
    virtual GameObjectArray* getLowerBrickArray() const { return lowerBrickArray_; }
    virtual void setLowerBrickArray(GameObjectArray* bricks);
    virtual GameObjectArray* getUpperCrashBrickArray() const { return upperCrashBrickArray_; }
    virtual void setUpperCrashBrickArray(GameObjectArray* bricks);
    virtual GameObjectArray* getThornArray() const { return thornArray_; }
    virtual void setThornArray(GameObjectArray* thorns);

    // A used-up upside-down brick: the first starts gliding, the second launches the missile.
    void onActivate(UnknownBrick* brick) override;

    void initStageProps() override;
    // Adds the slimes' listener, so that they land and may jump.
    void initListener() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    std::string getTileMapFileName() override { return "TMX_4_4.tmx"; }
    eng::Vec2 getSaveFlagLeftBootomPoint() override { return eng::Vec2(912, 96); }
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(2592, 96); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(360, 98.4f); }
    // Bridge pieces left (bridge), unknown1's centre x (brick1_x), the missile's centre x
    // (missile_x, -1 without one), slimes still in the map (slimes), lower bricks left
    // (lower_bricks), thorns and top-row bricks falling (thorns_falling, top_falling).
    void addDumpFields(eng::TraceFields& fields) const override;

    // Scheduled every 0.3 s from a fresh start: two pieces go at each end per tick.
    void destroyBridge(float dt);

    // --- jobs of the cached job queue ---------------------------------------------------
    void beginMoveUnknown();
    // Saw teeth under the brick that was hit from below, and death.
    void showSawBelowFirstBrick();
    void tooYoungTooSimple();
    void showMissileToRight();
    // The missile bursts where it is; nothing when it was never launched.
    void destroyMissileToRight();
    void slimeBeginToJump();
    void invokeUpperRoad();
    void invokeLowerRoad();
    void invokeTopRoad();

protected:
    Stage4_4Layer() = default;

private:
    using Rule = PropRule<Stage4_4Layer>;

    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onUnknown1(const PropTouch& touch);
    void onUnknown2(const PropTouch& touch);
    void onDeadly(const PropTouch& touch);
    void onBreakSensor(const PropTouch& touch);
    void onSlimeTrigger(const PropTouch& touch);
    void onMissileEndSensor(const PropTouch& touch);
    void onUpperRoadSensor(const PropTouch& touch);
    void onLowerRoadSensor(const PropTouch& touch);
    void onTopRoadSensor(const PropTouch& touch);
    void queueOnFirstTouch(const PropTouch& touch, const char* name, SEL_JOB job);

    // --- building blocks --------------------------------------------------------------------
    void addSign(const char* image, eng::Vec2 corner);
    void addBridge();
    // An upside-down question brick at corner, knocked by landing on it.
    UnknownBrick* addUpsideDownBrick(eng::Vec2 corner, int stageTag, int knocks);
    void addSlimes();
    eng::SpriteBatchNode* addBatch(const char* image, int capacity);
    // A batched prop on the 48 grid at x with its corner's y; its body an edge outline.
    GameObject* addBatchedProp(eng::SpriteBatchNode* batch, GameObject* prop, eng::Vec2 corner, bool top,
                               int zOrder);
    void addRoads();
    void showSawsBelow(const GameObject* brick);
    void destroyUnderHero(GameObject* object);
    void dropThorns();

    UnknownBrick* unknown1_ = nullptr;
    UnknownBrick* unknown2_ = nullptr;
    GameObject* missileToRight_ = nullptr;
    GameObjectArray* bridgeArray_ = nullptr;           // retained
    GameObjectArray* slimeArray_ = nullptr;            // retained
    GameObjectArray* lowerBrickArray_ = nullptr;       // retained
    GameObjectArray* upperCrashBrickArray_ = nullptr;  // retained
    GameObjectArray* thornArray_ = nullptr;            // retained
    int lowBridgeIndex_ = 0;
    int highBridgeIndex_ = 29;
};
