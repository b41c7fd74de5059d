#pragma once

#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

namespace eng {
class Node;
}
class ThornyObject;

// Stage 2-2: missiles drop from the sky and rise from below as the hero walks right, the
// jump button hides at the top of the screen for a stretch, the ground under the start and
// a raised block collapse on touch under a ceiling of saws, a lady on the block is a slime
// in disguise, and the true-love sign before the real lady sprouts saws.
class Stage2_2Layer : public PlatformStageLayer {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage2_2Layer)
    ~Stage2_2Layer() override;

    // The false lady on the raised block; a child of the layer, not retained.
    virtual GameObject* getFakePrincess() const { return fakePrincess_; }
    virtual void setFakePrincess(GameObject* princess) { fakePrincess_ = princess; }
    // The four blocks of ground under the start. Retains the new array, releases the old one.
    virtual GameObjectArray* getGroundShouldFallArray1() const { return groundShouldFallArray1_; }
    virtual void setGroundShouldFallArray1(GameObjectArray* blocks);
    // The twenty blocks of the raised block. Retains the new array, releases the old one.
    virtual GameObjectArray* getGroundShouldFallArray2() const { return groundShouldFallArray2_; }
    virtual void setGroundShouldFallArray2(GameObjectArray* blocks);

    // The two falling grounds, the triggers, the ceiling saws, the fake lady and the sign;
    // the first missile is on its way 0.1 s later.
    void initStageProps() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // The hero and a missile meet here when Box2D lists the missile first.
    void BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    std::string getTileMapFileName() override { return "TMX_2_2.tmx"; }
    eng::Vec2 getSaveFlagLeftBootomPoint() override { return eng::Vec2(1152, 240); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(120, 132); }
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(2520, 96); }

    // jump_y (the jump button's height), ground1 and ground2 (blocks falling), missiles
    // (launched in this life), love_rows (saw rows on the sign), and the pictures shown of
    // the fake lady, the sign and the gotcha sign.
    void addDumpFields(eng::TraceFields& fields) const override;

    // The first falling missile (a one-shot timer).
    void showMissile1(float dt);

    // --- jobs of the cached job queue ---------------------------------------------------
    // A missile from below the screen.
    void showMissile2();
    // The second falling missile.
    void showMissile3();
    // The jump button goes to the top right corner.
    void changeJumpBtnLocation();
    // The jump button goes back home.
    void recoverJumpBtnLocation();
    void ground1Fall();
    void ground2Fall();
    // A gotcha sign, the lady turns into a slime, death.
    void fakePrincessInvoke();
    // Another row of saws on top of the sign.
    void trueLoveInvoke();

protected:
    Stage2_2Layer() = default;

private:
    using Rule = PropRule<Stage2_2Layer>;

    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onUpwardMissileTrigger(const PropTouch& touch);
    void onFallingMissileTrigger(const PropTouch& touch);
    void onJumpButtonTrigger(const PropTouch& touch);
    void onJumpButtonResetTrigger(const PropTouch& touch);
    void onGround1(const PropTouch& touch);
    void onGround2(const PropTouch& touch);
    void onDeadly(const PropTouch& touch);
    void onFakePrincess(const PropTouch& touch);
    void onTrueLove(const PropTouch& touch);

    // --- building blocks --------------------------------------------------------------------
    // Falling ground blocks at the given corners, kept in the props array and in a new array.
    GameObjectArray* addFallingGround(const float* xs, size_t columns, const float* ys, size_t rows, int tag);
    // A trigger area given by its lower-left corner and size.
    void addTrigger(const eng::Rect& area, int tag);
    // A row of solid saws of image, count wide, in a batch of its own; each saw's corner is
    // at first + k saw widths; upper-left corners when hanging, else lower-left.
    void addSawRow(const char* image, eng::Vec2 first, int count, bool hanging);
    // A missile flying at velocity (m/s) from corner.
    void launchMissile(const char* image, eng::Vec2 corner, b2Vec2 velocity);
    static void fall(GameObjectArray* blocks);

    GameObject* fakePrincess_ = nullptr;
    GameObjectArray* groundShouldFallArray1_ = nullptr;  // retained
    GameObjectArray* groundShouldFallArray2_ = nullptr;  // retained
    int missilesLaunched_ = 0;
    int trueLoveRows_ = 0;
};
