#pragma once

#include <vector>

#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

namespace eng {
class Node;
}
class BrickObject;
class FloatPlatform;
class SensorObject;
class ThornyObject;

// Stage 2-1 is two rooms side by side, and the hero starts in the right one, which looks
// like the way on: a gun and a shield, then a saw-lined corridor whose triggers drop the
// saws, shut it behind him and send a horse at him. The lady waits in the left room, over
// a floor of saws, reached by floating platforms that fall, rise or break.
class Stage2_1Layer : public PlatformStageLayer {
public:
    ENG_CREATE(Stage2_1Layer)
    ~Stage2_1Layer() override;

    // The pickups, the horse, the brick beside the lady and the three platforms: children of
    // the layer, not retained.
    virtual GameObject* getGun() const { return gun_; }
    virtual void setGun(GameObject* gun) { gun_ = gun; }
    virtual GameObject* getShield() const { return shield_; }
    virtual void setShield(GameObject* shield) { shield_ = shield; }
    virtual GameObject* getHorse() const { return horse_; }
    virtual void setHorse(GameObject* horse) { horse_ = horse; }
    virtual BrickObject* getBrokenBrick() const { return brokenBrick_; }
    virtual void setBrokenBrick(BrickObject* brick) { brokenBrick_ = brick; }
    virtual FloatPlatform* getFloat1() const { return float1_; }
    virtual void setFloat1(FloatPlatform* platform) { float1_ = platform; }
    virtual FloatPlatform* getFloat2() const { return float2_; }
    virtual void setFloat2(FloatPlatform* platform) { float2_ = platform; }
    virtual FloatPlatform* getFloat3() const { return float3_; }
    virtual void setFloat3(FloatPlatform* platform) { float3_ = platform; }
    // The saws under the corridor that fall. Retains the new array, releases the old one.
    virtual GameObjectArray* getThornArray() const { return thornArray_; }
    virtual void setThornArray(GameObjectArray* array);

    // The lady, then the view on the right room, then both rooms' props.
    void initStageProps() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // A rising platform stops with the hero's death.
    void gotoDead() override;
    // The view stays inside the room that holds p and never scrolls vertically.
    void setViewpointCenter(eng::Vec2 p) override;
    // Replaced by the view on the right room before the first frame.
    eng::Vec2 getLayerInitPostion() override { return eng::Vec2(840, 0); }
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(211.2f, 336); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(864, 96); }
    std::string getTileMapFileName() override { return "TMX_2_1.tmx"; }
    void addDumpFields(eng::TraceFields& fields) const override;

    // The two rooms.
    void initRight();
    void initLeft();

    // --- jobs of the cached job queue ---------------------------------------------------
    // Takes the gun: one shot now and one every second for the rest of the life.
    void gunHit();
    // Scheduled by gunHit: one shot.
    void autoFire(float dt);
    // Takes the shield, which does nothing.
    void shieldHit();
    // Saws close the corridor's left end.
    void showSawWall();
    // The horse charges from the corridor's far end.
    void runHorse();
    // The saws under the corridor drop.
    void showSawFall();
    // Float 1 and float 3 fall under the hero.
    void float1Touch();
    // Float 2 rises into the ceiling saws, without end.
    void float2Touch();
    void float3Touch();
    // The brick beside the lady bursts at the next update.
    void brokenBrickDestroy();

    // The room x lies in: [0, kRoomSeam) or [kRoomSeam, map width].
    static constexpr float kRoomSeam = 840;
    // A row of saws sharing one picture.
    struct SawRow;

protected:
    Stage2_1Layer() = default;

private:
    using Rule = PropRule<Stage2_1Layer>;

    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onGun(const PropTouch& touch);
    void onShield(const PropTouch& touch);
    void onCorridorTrigger(const PropTouch& touch);
    void onGroundTrigger(const PropTouch& touch);
    void onFloat1(const PropTouch& touch);
    void onFloat2(const PropTouch& touch);
    void onFloat3(const PropTouch& touch);
    void onBrokenBrick(const PropTouch& touch);
    void onDeadly(const PropTouch& touch);

    // --- building blocks --------------------------------------------------------------------
    // A sprite batch of image at the origin, for a row of props that share it.
    eng::Node* addBatch(const char* image, unsigned capacity);
    // A pickup: a sensor with a picture and a box of its size.
    SensorObject* addPickup(const char* image, eng::Vec2 corner, int tag);
    // A trigger area given by its lower-left corner and size.
    void addTrigger(const eng::Rect& area, int tag);
    // A row of saws, in a batch of their own.
    std::vector<ThornyObject*> addSawRow(const SawRow& row);
    FloatPlatform* addFloat(eng::Vec2 corner, int tag);
    // The platform falls from now on; a landing on it while it falls changes nothing.
    static void dropFloat(FloatPlatform* platform);

    GameObject* gun_ = nullptr;
    GameObject* shield_ = nullptr;
    GameObject* horse_ = nullptr;
    BrickObject* brokenBrick_ = nullptr;
    FloatPlatform* float1_ = nullptr;
    FloatPlatform* float2_ = nullptr;
    FloatPlatform* float3_ = nullptr;
    GameObjectArray* thornArray_ = nullptr;  // retained
    bool sawWallShown_ = false;
};
