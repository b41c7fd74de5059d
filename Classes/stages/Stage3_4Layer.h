#pragma once

#include <vector>

#include "physics/UnknownBrickDelegate.h"
#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

class ThornyObject;

// Stage 3-4 is played backwards in two rooms. In the right one, waves of saws fall from the
// ceiling and rise from the floor in turn, one question brick gives a diamond and the other
// sends the column of saws at the far end sweeping across the room. On the way back left the
// ground at the seam drops away, and a hero who comes without the diamond watches the lady
// walk to a switch that bursts the bridge in front of her.
class Stage3_4Layer : public PlatformStageLayer, public UnknownBrickDelegate {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage3_4Layer)
    ~Stage3_4Layer() override;

    // The four falling ground blocks at the seam. Retains the new array, releases the old one.
    virtual GameObjectArray* getGroundShouldFallArray1() const { return groundShouldFallArray1_; }
    virtual void setGroundShouldFallArray1(GameObjectArray* array);
    // The bridge's pieces. Retains the new array, releases the old one.
    virtual GameObjectArray* getCrashBridgeArray() const { return crashBridgeArray_; }
    virtual void setCrashBridgeArray(GameObjectArray* array);
    // The column of saws at the right end. Retains the new array, releases the old one.
    virtual GameObjectArray* getSawInEndArray() const { return sawInEndArray_; }
    virtual void setSawInEndArray(GameObjectArray* array);
    // The diamond; null until its brick is knocked. A child of the layer, not retained.
    virtual GameObject* getDiamond() const { return diamond_; }
    virtual void setDiamond(GameObject* diamond) { diamond_ = diamond; }
    // The switch machine beside the lady; a child of the layer.
    virtual GameObject* getSwitch() const { return switch_; }
    virtual void setSwitch(GameObject* machine) { switch_ = machine; }
    // The sign above the bridge; a child of the layer.
    virtual GameObject* getLoveHello() const { return loveHello_; }
    virtual void setLoveHello(GameObject* sign) { loveHello_ = sign; }

    // A used-up brick: the diamond brick raises the diamond, the saw brick sends the end saws.
    void onActivate(UnknownBrick* brick) override;

    // --- the frame loop and building ------------------------------------------------------
    // The base frame, then the lady's walk to the switch once the bridge is doomed.
    void update(float dt) override;
    // The lady, then the view on the right room, both rooms' props and the first saw wave.
    void initStageProps() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // The view stays inside the room that holds p and never scrolls vertically.
    void setViewpointCenter(eng::Vec2 p) override;
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(24, 96); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(1056, 192); }
    std::string getTileMapFileName() override { return "TMX_3_4.tmx"; }
    // wave_saws (with a body), wave_saw_nodes, diamond, diamond_taken, end_saws_vx, ground,
    // bridge_pieces (standing), bridge_falling, lady_x, switch and love_sign (their pictures).
    void addDumpFields(eng::TraceFields& fields) const override;

    // --- timers -------------------------------------------------------------------------------
    // A wave of saws falling from the ceiling, then the next rising wave 1.5 s later.
    void startTopThorns(float dt);
    // A wave of saws rising from the floor, then the next falling wave 1.5 s later.
    void startBottomThorns(float dt);
    // The falling ground falls.
    void ground1FallInner(float dt);
    // The switch lights and the bridge bursts.
    void bridgeFallInDelay(float dt);

    // --- jobs of the cached job queue ---------------------------------------------------
    // The diamond rises out of its brick; once.
    void showDiamond();
    // The hero takes the diamond.
    void diamondInvolke();
    // The end saws sweep left across the room.
    void moveSawInEnd();
    // The falling ground falls 0.5 s from now.
    void ground1FallInDelay();
    // The first crossing of the bridge sensor: without the diamond, the bridge is doomed.
    void bridgeFall();

    bool isDiamondTaken() const { return diamondTaken_; }
    bool isBridgeFalling() const { return bridgeFalling_; }

    // The rooms are [0, kRoomSeam) and [kRoomSeam, map width].
    static constexpr float kRoomSeam = 816;
    static constexpr int kWaveSaws = 10;
    // Which corner of a prop its given position names.
    enum class Corner { kLowerLeft, kUpperLeft, kLowerRight };

protected:
    Stage3_4Layer() = default;

private:
    using Rule = PropRule<Stage3_4Layer>;

    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onBridgeSensor(const PropTouch& touch);
    void onDiamond(const PropTouch& touch);
    void onFallingGround(const PropTouch& touch);
    void onSaw(const PropTouch& touch);

    // --- building blocks --------------------------------------------------------------------
    void addRightRoom();
    void addLeftRoom();
    // A visible question brick with an outline body, telling this layer when it is used up.
    void addDelegatedBrick(eng::Vec2 corner, int tag);
    // A ground block of image with an outline body at z 0, in the props array and in array.
    void addGround(const char* image, eng::Vec2 position, Corner corner, GameObjectArray* array, int tag);
    // A deadly saw of image with a kinematic sensor box, at rest, in the props array.
    ThornyObject* addKinematicSaw(const char* image, eng::Vec2 position, Corner corner, eng::Node* parent,
                                  int zOrder);
    // One wave on the map node: a saw of image at each x, its corner at height y, moving at velocity.
    void addWave(const char* image, const float (&xs)[kWaveSaws], float y, Corner corner, b2Vec2 velocity);
    // Saws of past waves that the frame loop has let go of leave the map node too, so memory and
    // frame cost stay flat however long the waves run.
    void dropSpentWaveSaws();
    // The falling ground for the dump: standing, falling or gone.
    std::string groundState() const;

    GameObjectArray* groundShouldFallArray1_ = nullptr;  // retained
    GameObjectArray* crashBridgeArray_ = nullptr;        // retained
    GameObjectArray* sawInEndArray_ = nullptr;           // retained
    GameObject* diamond_ = nullptr;
    GameObject* switch_ = nullptr;
    GameObject* loveHello_ = nullptr;
    bool diamondTaken_ = false;
    bool bridgeFalling_ = false;

    std::vector<ThornyObject*> waveSaws_;  // children of the map node
};
