#pragma once

#include "physics/JumpListener.h"
#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

namespace eng {
class SpriteBatchNode;
}
class GroundObject;
class SlimeObject;
using GroundObjectArray = eng::Array<GroundObject>;

// Stage 1-4 punishes the reflexes of the first stages: the question brick grows a deadly
// flower when knocked and crumbles when stood on, the greeting block kills from below,
// landing on the upper brick row launches two missiles, walking under that row brings it
// down, a slime copies every jump of the hero and walks at him, spikes cover the floor and
// the ground before the lady drops away.
class Stage1_4Layer : public PlatformStageLayer, public JumpListener {
public:
    ENG_CREATE(Stage1_4Layer)
    ~Stage1_4Layer() override;

    // The question brick; a child of the layer.
    virtual GameObject* getUnknownBrick1() const { return unknownBrick1_; }
    virtual void setUnknownBrick1(GameObject* brick) { unknownBrick1_ = brick; }
    // The greeting block that kills from below; a child of the layer.
    virtual GameObject* getHelloBlock() const { return helloBlock_; }
    virtual void setHelloBlock(GameObject* block) { helloBlock_ = block; }
    // The question brick's flower; null until the brick is knocked.
    virtual GameObject* getFlower() const { return flower_; }
    virtual void setFlower(GameObject* flower) { flower_ = flower; }
    virtual SlimeObject* getSlime() const { return slime_; }
    virtual void setSlime(SlimeObject* slime) { slime_ = slime; }
    // The row of bricks that falls. Retains the new array, releases the old one.
    virtual GameObjectArray* getUpperPlatformArray() const { return upperPlatformArray_; }
    virtual void setUpperPlatformArray(GameObjectArray* array);
    // The ground under the greeting block. Retains the new array, releases the old one.
    virtual GroundObjectArray* getGroundShouldFallArray1() const { return groundShouldFallArray1_; }
    virtual void setGroundShouldFallArray1(GroundObjectArray* array);
    // The ground before the lady. Retains the new array, releases the old one.
    virtual GroundObjectArray* getGroundShouldFallArray() const { return groundShouldFallArray_; }
    virtual void setGroundShouldFallArray(GroundObjectArray* array);
    // The slime jumps with the hero, whenever it stands on something.
    void playerJumped() override;

    // --- building ------------------------------------------------------------------------
    // The bricks, sensors, falling ground, spikes, slime and wall; the layer then listens to
    // the hero's jumps.
    void initStageProps() override;
    // The base chain, then the slimes' listener.
    void initListener() override;

    // --- contacts ------------------------------------------------------------------------
    // The stage's rules by (type, tag), then the base rules.
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // The hero and a missile meet here when Box2D lists the missile first.
    void BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;

    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(1680, 96); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(72, 144); }
    std::string getTileMapFileName() override { return "TMX_1_4.tmx"; }
    eng::Vec2 getSaveFlagLeftBootomPoint() override { return eng::Vec2(1296, 96); }

    // upper_fallen, missiles_fired, slime_started, flower, hello_image, and the slime's state
    // (sitting, walking or gone), slime_image, slime_y (its lower edge)
    // and slime_air.
    void addDumpFields(eng::TraceFields& fields) const override;

    // --- jobs of the cached job queue (each one safe to run twice) -----------------------
    // The flower rises onto the question brick; once only.
    void brick1Knock();
    // The question brick crumbles 0.2 s later and the hero drops.
    void brick1Destroy();
    // The greeting block shows its second face and teeth; once only.
    void helloKnock();
    // Two missiles from the right, at the upper row's height.
    void showMissile();
    // The upper row falls through everything and kills on touch; once only.
    void upperFall();
    // The ground under the greeting block drops.
    void helloGroundFall();
    // The slime walks left from now on.
    void slimeBeginToMove();
    // The ground before the lady drops.
    void groundFall();

    bool isUpperFallen() const { return upperFallen_; }
    bool isMissilesFired() const { return missilesFired_; }
    bool isSlimeStarted() const { return slimeStarted_; }

protected:
    Stage1_4Layer() = default;

private:
    using Rule = PropRule<Stage1_4Layer>;

    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onQuestionBrick(const PropTouch& touch);
    void onUpperRow(const PropTouch& touch);
    void onMiddleBrick(const PropTouch& touch);
    void onUpperFallSensor(const PropTouch& touch);
    void onHelloGroundSensor(const PropTouch& touch);
    void onGroundSensor(const PropTouch& touch);
    void onHelloBlock(const PropTouch& touch);
    void onThorn(const PropTouch& touch);
    void onSlime(const PropTouch& touch);
    void onMissile(const PropTouch& touch);

    // --- building blocks --------------------------------------------------------------------
    void placeBricksAndSensors();
    void placeFloor();
    void placeSlime();
    void placeWall();
    // A plain type-7 object with an edge outline at corner, drawn by batch; null without one.
    GameObject* addBatchedBrick(eng::SpriteBatchNode* batch, eng::Vec2 corner, int tag);
    // Two stacked ground blocks at x, whose corners are (x, 0) and (x, 48).
    void addGroundColumn(GroundObjectArray* array, float x);
    // A batch of image at (0, 0), in front of the map; null (logged) when it cannot be made.
    eng::SpriteBatchNode* addBatch(const char* image);

    GameObject* unknownBrick1_ = nullptr;
    GameObject* helloBlock_ = nullptr;
    GameObject* flower_ = nullptr;
    SlimeObject* slime_ = nullptr;
    GameObjectArray* upperPlatformArray_ = nullptr;        // retained
    GroundObjectArray* groundShouldFallArray1_ = nullptr;  // retained
    GroundObjectArray* groundShouldFallArray_ = nullptr;   // retained
    bool upperFallen_ = false;
    bool missilesFired_ = false;
    bool slimeStarted_ = false;
};
