#pragma once

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Trace.h"
#include "physics/GameObject.h"
#include "stage/DPadDelegate.h"

namespace eng {
class TMXTiledMap;
}
class BulletObject;
class ContactListener;
class DPadLayer;
class PlatformStageScene;
class Player;
class SensorObject;
class SlimeObject;
class ThornyObject;
class UnknownBrick;
class WinObject;

class PlatformStageLayer;
// A job of the cached job queue: a member function of the stage layer or of its subclass.
using SEL_JOB = void (PlatformStageLayer::*)();
// A job with its name, for the trace: addCachedJob(cache_job(Stage1_1Layer::dropBlocks)).
#define cache_job(fn) #fn, static_cast < SEL_JOB>(&fn)

// The gameplay layer of a stage: it owns the stage's Box2D world, turns the tile map into
// bodies, runs the frame loop, takes the pad's input and decides death and win. Each stage
// is a subclass that supplies its map, its positions, its props and its trap rules through
// the virtual operations below. The world is never changed inside a contact callback: the
// callbacks queue jobs, which run at the start of the next frame.
class PlatformStageLayer : public eng::Layer, public DPadDelegate {
public:
    ~PlatformStageLayer() override;

    // --- the pad's input: only the hero's command fields change --------------------------
    void directTouchBeginOrMove(eDirection direction) override;
    void directTouchEnd() override;
    void jumpTouchBeginOrMove() override;
    void jumpTouchEnd() override;

    virtual DPadLayer* getDPadLayer() const { return dpadLayer_; }
    // Retains the new pad, releases the old one.
    virtual void setDPadLayer(DPadLayer* dpad);

    // Shoots one bullet the way the hero faces. Call outside the world step.
    virtual void fire();
    // One bullet from the hero's centre at velocity (m/s), into the props array. Call outside
    // the world step.
    void shoot(b2Vec2 velocity);
    // Takes every bullet that is gone (destroyed, bodiless) off the layer and the props array,
    // so the node count stays flat however long a stage fires. Call outside the world step.
    void dropSpentBullets();
    // Ends the life: the hero cries and the lose overlay follows 1.0 s later. Only the first
    // call of gotoDead or gotoWin counts. Legal inside callbacks.
    virtual void gotoDead();
    // Ends the life with a win: the hero stops obeying the pad and the win overlay follows
    // 0.5 s later. Legal inside callbacks.
    virtual void gotoWin();

    virtual WinObject* getWinLady() const { return winLady_; }
    // Not retained: the lady is a child of the layer.
    virtual void setWinLady(WinObject* lady) { winLady_ = lady; }
    virtual PlatformStageScene* getParentScene() const { return parentScene_; }
    virtual void setParentScene(PlatformStageScene* scene) { parentScene_ = scene; }
    // Where the hero starts after touching the save flag; x < 0 means the stage's own start.
    virtual eng::Vec2 getBeginPoint() const { return beginPoint_; }
    virtual void setBeginPoint(eng::Vec2 point) { beginPoint_ = point; }
    virtual GameObjectArray* getPlatformArray() const { return platformArray_; }
    // Retains the new array, releases the old one.
    virtual void setPlatformArray(GameObjectArray* array);
    // Everything whose sprite follows its body and whose update runs each frame.
    virtual GameObjectArray* getPropsArray() const { return propsArray_; }
    // Retains the new array, releases the old one. Objects remember the array they break
    // into, so replace it only before any exist.
    virtual void setPropsArray(GameObjectArray* array);

    // --- building (the scene calls initPlayer, then initStageProps) ----------------------
    // The world (gravity (0, -45)), then initListener.
    virtual void initWorld();
    // Loads getTileMapFileName(): "Platform" tiles become ground bodies, "HardCode" objects
    // invisible boxes, and two walls close the map's sides.
    virtual void initTileMap();
    // The lady and the save flag; stages call the base first, then add their props.
    virtual void initStageProps();
    // The hero, at the begin point or at the stage's start.
    virtual void initPlayer();
    // The contact chain: platform listener, then the props listener bound to the four
    // callbacks below.
    virtual void initListener();

    // --- contacts (inside the world step: flags and queued jobs only) --------------------
    // Hidden bricks, the lady and the save flag. Stages handle their own props, then call this.
    virtual void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                     b2Contact* contact, b2Vec2 normal);
    // The hero passes through hidden bricks (unless he hits one from below) and monsters.
    virtual void PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                                 b2Vec2 normal);
    // Nothing in the base.
    virtual void BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop,
                                                     b2Contact* contact, b2Vec2 normal);
    virtual void BulletWithPropsPreSolveCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                                 b2Vec2 normal);

    // Scrolls so that p is centred, never showing beyond the map's edges.
    virtual void setViewpointCenter(eng::Vec2 p);
    // For stages of two rooms, [0, seam) and [seam, map width]: the view stays inside the room
    // that holds p, jumps when p crosses the seam and never scrolls vertically.
    void setRoomViewpointCenter(eng::Vec2 p, float seam);

    // --- what a stage supplies -------------------------------------------------------------
    // The lady's lower-left corner; a negative coordinate means no lady.
    virtual eng::Vec2 getWinLadyLeftBottomPostion() { return eng::Vec2(-1, -1); }
    virtual eng::Vec2 getLayerInitPostion() { return eng::Vec2(0, 0); }
    virtual eng::Vec2 getPlayerInitLeftBottomPostion() { return eng::Vec2(50, 200); }
    virtual std::string getTileMapFileName() = 0;
    // The save flag's lower-left corner; a negative coordinate means no flag.
    virtual eng::Vec2 getSaveFlagLeftBootomPoint() { return eng::Vec2(-1, -1); }

    // The stage's own fields of the runner's "dump" (counters, trap states); none in the base.
    virtual void addDumpFields(eng::TraceFields&) const {}

    // --- helpers for stages ------------------------------------------------------------
    void initPosition();
    void initSavePoint();
    // An invisible static box (no user data, so no listener sees it). Call outside the world step.
    b2Body* makePlatformObject(eng::Vec2 centre, eng::Vec2 size);
    // Four chips burst from p, as when a brick breaks. Call outside the world step.
    void showBrickDestroyEffect(eng::Vec2 p);
    // A plain object showing image, added to the layer at zOrder without a body; the caller
    // places it. Null when it cannot be made.
    GameObject* addPicture(const std::string& image, int zOrder);
    // Whether any of touches lies inside node's box. On a screen that never scrolls, touch and
    // layer points are the same.
    static bool isAnyTouchOn(const eng::TouchSet& touches, const eng::Node* node);
    // A question brick with its lower-left corner at corner, at z-order 10: a visible box, or
    // a hidden edge outline that the base shows when the hero knocks it from below. Null when
    // it cannot be made. Call outside the world step.
    UnknownBrick* addUnknownBrick(eng::Vec2 corner, int stageTag, bool hidden);
    // An invisible trigger area given by its lower-left corner and size. Null when it cannot
    // be made. Call outside the world step.
    SensorObject* addSensor(const eng::Rect& area, int stageTag, int zOrder);
    // A pop-up (a flower out of a brick, a heart, a diamond) rising: prop, already showing its
    // picture where it starts, joins parent at zOrder and moves to top in seconds. It harms
    // nothing on the way; once up it gets its sensor body from its picture. Nothing for null.
    void raisePopUp(GameObject* prop, eng::Node* parent, int zOrder, eng::Vec2 top, float seconds);
    // A flower ("Flower.png", deadly) raised from start with stageTag. Null when it cannot be made.
    ThornyObject* raiseFlower(eng::Vec2 start, int stageTag, eng::Node* parent, eng::Vec2 top, float seconds);
    // Sends a risen pop-up down to bottom in seconds; its body waits at parking (metres), away
    // from every path. Nothing for null. Call outside the world step.
    static void sinkPopUp(GameObject* prop, eng::Vec2 bottom, float seconds, b2Vec2 parking);
    // A missile: image with its lower-left corner at corner and a body from its picture (a
    // sensor, as every bullet's), tagged stageTag, joining parent at zOrder and the props
    // array, flying at velocity (m/s). Null when it cannot be made. Call outside the world step.
    BulletObject* addMissile(const char* image, eng::Vec2 corner, int stageTag, eng::Node* parent, int zOrder,
                             b2Vec2 velocity);
    // What props drawn with the map join: the map, or the layer when there is no map.
    eng::Node* getMapOrLayer();
    // Ground that falls away: "Tile_ground.png" blocks from corner, columns wide and two high
    // (the 96-point floor), outline bodies with stageTag, at z-order 0 and in the props array.
    // Returns them as a new array (autoreleased). Call outside the world step.
    GameObjectArray* addGroundStretch(eng::Vec2 corner, int columns, int stageTag);
    // Every ground block of blocks falls at once; nothing for null. Call outside the world step.
    static void dropGround(GameObjectArray* blocks);
    // A slime leaping out: "Slime_1.png" with its lower-left corner at corner, a frictionless
    // dynamic box starting at velocity (m/s), at the default z-order and in the props array.
    // Null when it cannot be made. Call outside the world step.
    SlimeObject* addLeapingSlime(eng::Vec2 corner, b2Vec2 velocity);
    // Queues a job for the start of the next frame. Legal inside callbacks; a job queued
    // while the queue runs is dropped with it.
    void addCachedJob(const char* name, SEL_JOB job);

    // --- the frame loop ------------------------------------------------------------------
    void update(float dt) override;
    void checkNeedDestroyProp();
    void doJobsCached();
    void updateProps();
    void checkPlayerDropBelowZeroLine();
    void gotoDeadInDelay(float dt);
    void gotoWinInDelay(float dt);

    // The world step a frame of dt seconds takes: a stall never lets bodies tunnel through
    // the ground. Zero for a frame that must not step.
    static float worldStepFor(float dt);
    // Turns object's body kinematic and sets its velocity so that the step a frame of dt takes
    // brings it under its picture, which it then carries along; nothing for a frame that does
    // not step or an object without a body. Call outside the world step.
    static void chasePicture(GameObject* object, float dt);

    void onExit() override;

    // --- state ---------------------------------------------------------------------------
    Player* getPlayer() const { return player_; }
    b2World* getWorld() const { return world_; }
    // The world's one listener; stages append their own listeners to it in initListener.
    ContactListener* getContactListener() const { return contactListener_; }
    eng::TMXTiledMap* getTileMap() const { return tileMap_; }
    // The map in points; the screen's size when the map could not be read.
    eng::Size getMapSize() const;
    bool isGameOver() const { return gameOver_; }
    size_t getCachedJobCount() const { return jobs_.size(); }

    static constexpr float kGravity = -45.0f;
    // Below this height the hero has fallen out of the stage.
    static constexpr float kDropLine = -200.0f;
    static constexpr int kTileMapZOrder = -6;
    static constexpr int kGoalZOrder = 10;
    static constexpr int kPlayerZOrder = 11;

protected:
    PlatformStageLayer();
    bool init() override;
    // For stages whose initPlayer makes another kind of hero; not retained (a child of the layer).
    void setPlayer(Player* player) { player_ = player; }

    // Whether the hero meets prop from below: every manifold point lies under the prop's centre.
    static bool isContactFromBelow(b2Contact* contact, const eng::Sprite* prop);

private:
    struct CachedJob {
        std::string name;
        SEL_JOB job;
        unsigned long long queuedFrame;
    };
    // Whether an object has left the band around the map in which it may live.
    bool isOutsideBand(const eng::Vec2& position) const;
    void loadHardCodeBoxes();
    void loadPlatformTiles();
    // Whether bodies may be made now; logs what was asked for when not (inside the step).
    bool isWorldFree(const char* what) const;
    // The end of a pop-up's rise: its sensor body, once.
    void onPopUpRisen(eng::Node* prop);
    // A plain object with a picture and a box body of the picture's size, added at z.
    GameObject* makeFollower(GameObject* object, const char* image, eng::Vec2 position, int zOrder);

    DPadLayer* dpadLayer_ = nullptr;  // retained
    eng::TMXTiledMap* tileMap_ = nullptr;
    Player* player_ = nullptr;
    b2World* world_ = nullptr;                    // owned
    ContactListener* contactListener_ = nullptr;  // owned
    WinObject* winLady_ = nullptr;
    PlatformStageScene* parentScene_ = nullptr;
    eng::Vec2 beginPoint_{-1, -1};
    GameObjectArray* platformArray_ = nullptr;  // retained
    GameObjectArray* propsArray_ = nullptr;     // retained
    std::vector<CachedJob> jobs_;
    bool gameOver_ = false;
};
