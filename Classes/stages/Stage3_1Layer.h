#pragma once

#include <vector>

#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

// Stage 3-1: a forced run. The hero runs right on his own and can only jump; three stretches
// of ground drop away under him, a row of bricks crumbles where touched, two clouds kill, the
// floating platforms drop, crumble or grow saws, and four slimes come walking at him once he
// passes a trigger, the first three jumping as he gets close.
class Stage3_1Layer : public PlatformStageLayer {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage3_1Layer)
    ~Stage3_1Layer() override;

    // The blocks of each stretch of ground that falls. The setters retain the new array and
    // release the old one.
    virtual GameObjectArray* getGroundShouldFallArray1() const { return groundShouldFall_[0]; }
    virtual void setGroundShouldFallArray1(GameObjectArray* array);
    virtual GameObjectArray* getGroundShouldFallArray2() const { return groundShouldFall_[1]; }
    virtual void setGroundShouldFallArray2(GameObjectArray* array);
    virtual GameObjectArray* getGroundShouldFallArray3() const { return groundShouldFall_[2]; }
    virtual void setGroundShouldFallArray3(GameObjectArray* array);
    // The three slimes that jump at the hero; retained like the stretches.
    virtual GameObjectArray* getSlimeJumpArray() const { return slimeJumpArray_; }
    virtual void setSlimeJumpArray(GameObjectArray* array);
    // The fourth slime, which walks but never jumps; not retained (a child of the layer).
    virtual GameObject* getSlimeLast() const { return slimeLast_; }
    virtual void setSlimeLast(GameObject* slime) { slimeLast_ = slime; }
    // The floating platforms that react to a landing; not retained.
    virtual GameObject* getFloat1() const { return float1_; }
    virtual void setFloat1(GameObject* platform) { float1_ = platform; }
    virtual GameObject* getFloat2() const { return float2_; }
    virtual void setFloat2(GameObject* platform) { float2_ = platform; }
    virtual GameObject* getFloat3() const { return float3_; }
    virtual void setFloat3(GameObject* platform) { float3_ = platform; }

    // The base frame, then the jumping slimes' check.
    void update(float dt) override;
    // The hero starts running right, and nothing ever stops him.
    void initPlayer() override;
    // The base chain, and the slimes' own listener so that they land and can jump again.
    void initListener() override;
    // The sign, the slimes, the stretches, the bricks, the clouds, the floats and the trigger.
    void initStageProps() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // The hero passes through slimes; touching one still kills.
    void PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                         b2Vec2 normal) override;
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(2808, 96); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(48, 120); }
    std::string getTileMapFileName() override { return "TMX_3_1.tmx"; }

    // direction (the hero's command), arrows (the pad's arrows left), falling1 to falling3 (blocks of each
    // stretch falling), bricks (left standing), float1 to float3 (1 while in place), saws, slimes_walking
    // (the four that the trigger starts), slimes_jumping (jumpers off the ground), slimes_angry and
    // clouds_bad.
    void addDumpFields(eng::TraceFields& fields) const override;

    // --- jobs of the cached job queue ---------------------------------------------------
    // Each schedules its stretch's fall once; a fall already pending is not restarted.
    void ground1FallInDelay();
    void ground2FallInDelay();
    void ground3FallInDelay();
    void float1Touch();
    void float2Touch();
    void float3Touch();
    // Saws close on float4 from above and below, and the hero dies.
    void float4Touch();
    void move4Slimes();

    // --- timers ------------------------------------------------------------------------
    void ground1FallInner(float dt);
    void ground2FallInner(float dt);
    void ground3FallInner(float dt);

    static constexpr int kGround1Tag = 0;
    static constexpr int kGround2Tag = 1;
    static constexpr int kGround3Tag = 2;
    static constexpr int kBrickTag = 3;
    static constexpr int kCloudTag = 4;
    static constexpr int kFloat1Tag = 5;
    static constexpr int kFloat2Tag = 6;
    static constexpr int kFloat3Tag = 7;
    static constexpr int kFloat4Tag = 8;
    static constexpr int kSlimeTriggerTag = 10;

protected:
    Stage3_1Layer() = default;

private:
    using Rule = PropRule<Stage3_1Layer>;
    static constexpr int kStretches = 3;

    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onSlimeTrigger(const PropTouch& touch);
    void onGround1(const PropTouch& touch);
    void onGround2(const PropTouch& touch);
    void onGround3(const PropTouch& touch);
    void onBrick(const PropTouch& touch);
    void onCloud(const PropTouch& touch);
    void onSlime(const PropTouch& touch);
    void onFloat1(const PropTouch& touch);
    void onFloat2(const PropTouch& touch);
    void onFloat3(const PropTouch& touch);
    void onFloat4(const PropTouch& touch);

    // --- building blocks --------------------------------------------------------------------
    // A slime at (24x, 24y), sliding without friction, in the props array.
    GameObject* makeSlime(int x, int y);
    void addGreetingSign();
    void addFirstSlime();
    void addHiddenBrick();
    // Two-block-high columns of "Tile_ground.png" from x, all with tag; they become the
    // stretch's array.
    GameObjectArray* addGroundStretch(float x, int columns, int tag);
    void addCrumblingBricks();
    void addClouds();
    void addFloats();
    GameObject* addFloat(eng::Vec2 corner, int tag, bool inProps);
    // The band past float4 that starts the four slimes.
    void addSlimeTrigger();
    void addSlimes();
    void addSaw(const char* image, eng::Vec2 corner, bool byTop);
    void dropStretch(int index);
    // Drops a float by turning its body dynamic.
    static void dropFloat(GameObject* platform);

    GameObjectArray* groundShouldFall_[kStretches] = {};  // retained
    GameObjectArray* slimeJumpArray_ = nullptr;           // retained
    GameObject* slimeLast_ = nullptr;
    GameObject* float1_ = nullptr;
    GameObject* float2_ = nullptr;
    GameObject* float3_ = nullptr;
    bool brickSoundPlayed_ = false;
    // Kept for the dump: children of the layer.
    GameObject* firstSlime_ = nullptr;
    std::vector<GameObject*> bricks_;
    std::vector<GameObject*> clouds_;
    int saws_ = 0;
};
