#pragma once

#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

// Stage 4-3: a cave without gravity, flown by the diagonal aircraft, which only climbs or dives
// at 45 degrees. Every rock kills except the fake block and the bomb rock, which give way; lines
// move the switch button to the top and back, a trigger conjures a slime into the path, and a
// gun makes the aircraft fire a useless shot every second.
class Stage4_3Layer : public PlatformStageLayer {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage4_3Layer)

    // Never set: the stage keeps it for symmetry with its other slimes.
    virtual GameObject* getSlime1() const { return slime1_; }
    virtual void setSlime1(GameObject* slime) { slime1_ = slime; }
    // The gun pick-up; not retained, a child of the layer.
    virtual GameObject* getGun() const { return gun_; }
    virtual void setGun(GameObject* gun) { gun_ = gun; }

    // The base frame, then an aircraft above the top of the screen dies.
    void update(float dt) override;
    // One diagonal shot in the aircraft's heading.
    void fire() override;
    // The base win, then the aircraft stops.
    void gotoWin() override;

    // --- building ------------------------------------------------------------------------
    // The base world without gravity.
    void initWorld() override;
    // The diagonal aircraft at the stage's start, climbing.
    void initPlayer() override;
    // The lady, then the sign, the lines, the slimes and the gun.
    void initStageProps() override;

    // --- contacts ------------------------------------------------------------------------
    // Lines, gun, slimes and rock; then the base rules.
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // The fake block and the bomb rock let the aircraft through; then the base rules.
    void PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                         b2Vec2 normal) override;
    // A shot vanishes on what it meets, turning a slime sad.
    void BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    void BulletWithPropsPreSolveCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                         b2Vec2 normal) override;

    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(1800, 168); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(96, 144); }
    std::string getTileMapFileName() override { return "TMX_4_3.tmx"; }
    // climbing, block_hidden, craters (0 to 2), shots (in the props array), button_y (the
    // switch button's height), gun_shown and autofire.
    void addDumpFields(eng::TraceFields& fields) const override;

    // --- jobs and pictures ---------------------------------------------------------------
    // Places the slime that blocks the way out of the fake block.
    void makeHiddenSlime();
    // The gun is taken: one shot at once, then one every second.
    void gunHit();
    void autoFire(float dt);
    // Covers the fake block with a patch of cave.
    void hideBlock();
    // A crater picture centred on point, in map coordinates.
    void putBomb(eng::Vec2 point);

protected:
    Stage4_3Layer() = default;

private:
    using Rule = PropRule<Stage4_3Layer>;
    void onSwitchUpLine(const PropTouch& touch);
    void onSwitchDownLine(const PropTouch& touch);
    void onHiddenSlimeTrigger(const PropTouch& touch);
    void onGun(const PropTouch& touch);
    void onSlime(const PropTouch& touch);
    // A touched map tile: the fake block is covered, the bomb rock lets through, the rest kills.
    void onRock(const eng::Sprite* tile, b2Contact* contact);
    // A solid static slime with its lower-left corner at corner.
    GameObject* addSlime(eng::Vec2 corner);
    // The first time flag is clear it is set: a picture and "Audio_brick_broken.mp3" follow.
    static bool breakOnce(bool& flag);

    GameObject* slime1_ = nullptr;
    GameObject* gun_ = nullptr;
    bool blockHidden_ = false;
    bool firstCraterMade_ = false;
    bool secondCraterMade_ = false;
};
