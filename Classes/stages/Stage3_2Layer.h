#pragma once

#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

// Stage 3-2: a missile flies at the hero half a second in (deadly from the side, a ride from
// above), a flower pops up under the walkway and retracts, the floating platform jumps away
// onto hidden saws, four slimes leap at him, and the gap before the lady is crossed on a
// bridge that a floor switch raises for two seconds, or for good once the switch is broken
// by three landings.
class Stage3_2Layer : public PlatformStageLayer {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage3_2Layer)
    ~Stage3_2Layer() override;

    // Kept for the stage's ground that may fall; nothing sets them. The setters retain the
    // new array and release the old one.
    virtual GameObjectArray* getGroundShouldFallArray1() const { return groundShouldFall1_; }
    virtual void setGroundShouldFallArray1(GameObjectArray* array);
    virtual GameObjectArray* getGroundShouldFallArray2() const { return groundShouldFall2_; }
    virtual void setGroundShouldFallArray2(GameObjectArray* array);
    // Not retained: children of the map or of the layer.
    virtual GameObject* getFlower() const { return flower_; }
    virtual void setFlower(GameObject* flower) { flower_ = flower; }
    virtual GameObject* getFloat1() const { return float1_; }
    virtual void setFloat1(GameObject* float1) { float1_ = float1; }
    virtual GameObject* getSwitch() const { return switch_; }
    virtual void setSwitch(GameObject* machine) { switch_ = machine; }
    // The bridge pieces still standing or about to go. Retains the new array, releases the old.
    virtual GameObjectArray* getCrashBridgeArray() const { return crashBridgeArray_; }
    virtual void setCrashBridgeArray(GameObjectArray* array);

    // The base frame, then float1's body follows its picture once it moves, and the pieces
    // of a collapsed bridge leave the arrays.
    void update(float dt) override;
    // The base chain plus the slimes' listener.
    void initListener() override;
    void initStageProps() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // The hero passes through slimes, and through the missile when he meets it from the side.
    void PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                         b2Vec2 normal) override;
    // The hero and the missile meet here when Box2D lists the missile first.
    void BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    void BulletWithPropsPreSolveCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                         b2Vec2 normal) override;
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(2232, 96); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(96, 120); }
    std::string getTileMapFileName() override { return "TMX_3_2.tmx"; }
    eng::Vec2 getSaveFlagLeftBootomPoint() override { return eng::Vec2(984, 96); }

    // missile (1 once fired), teeth (saw pictures shown), flower (none, rising, deadly,
    // hidden), float_x, slimes (sent), switch (off, on, broken), lives, bridge (pieces standing).
    void addDumpFields(eng::TraceFields& fields) const override;

    // --- timers ------------------------------------------------------------------------------
    void showMissileToLeft(float dt);
    // Every 3 s once the flower has risen: it sinks and its body leaves the path.
    void hideFlower(float dt);
    // Every 0.7 s while slimes are left to send.
    void showSlimeInternal(float dt);
    // 2 s after a bridge is raised: it bursts unless the switch is broken.
    void bridgeFall(float dt);

    // --- jobs of the cached job queue --------------------------------------------------------
    // Saw teeth under the hidden brick at 360, or under the one at 408.
    void showThorn1();
    void showThorn2();
    void showFlower();
    void beginFloatMoveRight();
    void showSlime();
    // Raises the bridge unless one stands.
    void switchTouch();
    // One landing on the switch; the third breaks it.
    void switchDestroy();

    // Slimes in the stream, however often its trigger is touched.
    static constexpr int kSlimeStream = 4;

protected:
    Stage3_2Layer() = default;

private:
    using Rule = PropRule<Stage3_2Layer>;

    // --- reactions to the hero's touch, one per (type, tag) -----------------------------------
    void onFlowerTrigger(const PropTouch& touch);
    void onFloatTrigger(const PropTouch& touch);
    void onSlimeTrigger(const PropTouch& touch);
    void onSwitch(const PropTouch& touch);
    void onLeftHiddenBrick(const PropTouch& touch);
    void onRightHiddenBrick(const PropTouch& touch);
    void onMissile(const PropTouch& touch);
    void onFlower(const PropTouch& touch);
    void onHiddenSaw(const PropTouch& touch);
    void onSlime(const PropTouch& touch);

    // --- building blocks ---------------------------------------------------------------------
    void addBrickRow();
    void addHiddenBrick(eng::Vec2 corner, int tag);
    void addSensor(const eng::Rect& area, int tag);
    void addFloat1();
    void addHiddenSaws();
    void addSwitch();
    // Two saw pictures hung under hidden brick `brick` (0 at 360, 1 at 408), once.
    void showTeeth(int brick);
    // Whether a contact with the missile has a sideways part.
    static bool isSideTouch(b2Vec2 normal) { return normal.x != 0; }
    void followFloat1Picture(float dt);
    // Pieces of a collapsed bridge that are gone leave the props and crash bridge arrays.
    void dropFallenBridgePieces();

    GameObjectArray* groundShouldFall1_ = nullptr;  // retained
    GameObjectArray* groundShouldFall2_ = nullptr;  // retained
    GameObject* flower_ = nullptr;
    GameObject* float1_ = nullptr;
    GameObject* switch_ = nullptr;
    GameObjectArray* crashBridgeArray_ = nullptr;  // retained
    bool floatMoving_ = false;
    int slimesToSend_ = kSlimeStream;
    GameObject* lastSlime_ = nullptr;
    int switchLives_ = 3;
    bool bridgeUp_ = false;
    bool switchBroken_ = false;
    // For the dump.
    bool missileFired_ = false;
    bool teethShown_[2] = {};
};
