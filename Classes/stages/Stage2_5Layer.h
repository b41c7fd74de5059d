#pragma once

#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

class SensorObject;
class UnknownBrick;

// Stage 2-5 is a long run under missiles. A huge missile drops onto the start at once and
// takes the first stretch of floor with it unless the hero has knocked one of the two
// hidden bricks above him into view. Further on: leaping slimes, a slow missile from behind
// to ride over a floor that collapses, pop-up flowers, breaking bricks, saws in the mouth of
// a ceiling pipe, a platform that breaks underfoot, and a tank that charges at the lady.
class Stage2_5Layer : public PlatformStageLayer {
public:
    ENG_CREATE(Stage2_5Layer)
    ~Stage2_5Layer() override;

    // The 34 blocks under the start; retains the new array, releases the old.
    virtual GameObjectArray* getGroundShouldFallArray1() const { return groundShouldFallArray1_; }
    virtual void setGroundShouldFallArray1(GameObjectArray* blocks);
    // The 8 blocks of the collapsing floor; retained.
    virtual GameObjectArray* getGroundShouldFallArray2() const { return groundShouldFallArray2_; }
    virtual void setGroundShouldFallArray2(GameObjectArray* blocks);
    // The two breaking bricks; retained.
    virtual GameObjectArray* getCrashBrickArray() const { return crashBrickArray_; }
    virtual void setCrashBrickArray(GameObjectArray* bricks);
    // The props below are children of the layer or the map: plain stores, not retained.
    virtual GameObject* getMissileToRight() const { return missileToRight_; }
    virtual void setMissileToRight(GameObject* missile) { missileToRight_ = missile; }
    virtual GameObject* getFlower1() const { return flower1_; }
    virtual void setFlower1(GameObject* flower) { flower1_ = flower; }
    virtual GameObject* getFlower2() const { return flower2_; }
    virtual void setFlower2(GameObject* flower) { flower2_ = flower; }
    virtual GameObject* getFloat1() const { return float1_; }
    virtual void setFloat1(GameObject* platform) { float1_ = platform; }
    virtual GameObject* getTank() const { return tank_; }
    virtual void setTank(GameObject* tank) { tank_ = tank; }

    void initStageProps() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // The hero passes through slimes; a touch still kills.
    void PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                         b2Vec2 normal) override;
    // Missile 1 on a shown hidden brick or on the first floor; the hero when Box2D lists the
    // missile first.
    void BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    void BulletWithPropsPreSolveCallback(GameObject*, eng::Sprite*, b2Contact*, b2Vec2) override {}
    std::string getTileMapFileName() override { return "TMX_2_5.tmx"; }
    eng::Vec2 getSaveFlagLeftBootomPoint() override { return eng::Vec2(960, 192); }
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(2712, 96); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(168, 96); }
    // Slimes still to come (slimes_left) and out (slimes), the blocks of each floor that have dropped
    // (ground1_fallen, ground2_fallen), and where the missile to right and the tank are
    // (missile_x, tank_x: centres, -1 without one).
    void addDumpFields(eng::TraceFields& fields) const override;

    // Scheduled once, 0.1 s after the stage is built: the huge missile drops onto the start.
    void showMissile1(float dt);

    // --- jobs of the cached job queue ---------------------------------------------------
    // Every block of the floor drops.
    void ground1Fall();
    void ground2Fall();
    // A slime leaps up and to the left from the raised block.
    void showSlime();
    // The slow missile comes out of the hill behind the hero.
    void showMissileToRight();
    // A flower rises out of the scenery; it bites once it has risen.
    void showFlower1();
    void showFlower2();
    void crashMiddleBricks();
    // Saws in the pipe's mouth, and death.
    void showSawInTopPlumber();
    // The missile to right bursts; nothing when it was never launched.
    void destroyMissileToRight();
    void runTank();

    int getSlimesToRelease() const { return slimesToRelease_; }

protected:
    Stage2_5Layer() = default;

private:
    using Rule = PropRule<Stage2_5Layer>;

    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    // Queues the job unless the trigger was touched before.
    void queueOnFirstTouch(const PropTouch& touch, const char* name, SEL_JOB job);
    void onSlimeTrigger(const PropTouch& touch);
    void onMissileTrigger(const PropTouch& touch);
    void onCollapseTrigger(const PropTouch& touch);
    void onFlowerTrigger(const PropTouch& touch);
    void onPipeTopTrigger(const PropTouch& touch);
    void onMissileStopTrigger(const PropTouch& touch);
    void onTankTrigger(const PropTouch& touch);
    void onSlime(const PropTouch& touch);
    void onMissile1(const PropTouch& touch);
    void onMissileToRight(const PropTouch& touch);
    void onGround2(const PropTouch& touch);
    void onCrashBrick(const PropTouch& touch);
    void onFlower1(const PropTouch& touch);
    void onFlower2(const PropTouch& touch);
    void onFloat1(const PropTouch& touch);
    void onTank(const PropTouch& touch);

    // --- building blocks --------------------------------------------------------------------
    // Blocks of the floor on the 48 grid, columns from x0 up to x1, rows y 0 and 48.
    GameObjectArray* addFallingGround(float x0, float x1, int tag);
    UnknownBrick* addUnknownBrick(const eng::Vec2& corner, bool hidden);
    void hideFlowerAndDie(GameObject* flower);
    // Breaks object into the props array, taking it out of what the hero stands on.
    void breakUnderHero(GameObject* object, float delay);

    GameObjectArray* groundShouldFallArray1_ = nullptr;  // retained
    GameObjectArray* groundShouldFallArray2_ = nullptr;  // retained
    GameObjectArray* crashBrickArray_ = nullptr;         // retained
    GameObject* missileToRight_ = nullptr;
    GameObject* flower1_ = nullptr;
    GameObject* flower2_ = nullptr;
    GameObject* float1_ = nullptr;
    GameObject* tank_ = nullptr;
    int slimesToRelease_ = 2;
};
