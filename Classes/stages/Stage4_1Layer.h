#pragma once

#include "physics/UnknownBrickDelegate.h"
#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

namespace eng {
class SpriteBatchNode;
}
class Stage4_1Scene;
class ThornyObject;

// Stage 4-1: the hero must use his own corpse. The first brick gives a heart and widens the
// saw field; dying on the field with the heart taken leaves the body there for the next life,
// a bridge over the saws, and knocking the brick again then kills. Further on a flower grows
// out of a hidden brick, a switch on a floating platform bursts a wall of saws that grows
// back until three landings have broken the switch, a shoe speeds the hero up, and a horse
// charges from behind that only walking into it stops.
class Stage4_1Layer : public PlatformStageLayer, public UnknownBrickDelegate {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage4_1Layer)
    ~Stage4_1Layer() override;

    // Forgets the remembered body, then dies as the base does.
    void gotoDead() override;
    // The signs, the bricks, the saw field, float1 and its switch, the saw wall, the shoe and
    // the trigger areas.
    void initStageProps() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(2352, 96); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(96, 192); }
    std::string getTileMapFileName() override { return "TMX_4_1.tmx"; }
    eng::Vec2 getSaveFlagLeftBootomPoint() override { return eng::Vec2(744, 96); }

    // Not retained: children of the layer or of its map.
    virtual GameObject* getHeart() const { return heart_; }
    virtual void setHeart(GameObject* heart) { heart_ = heart; }
    virtual GameObject* getFlower() const { return flower_; }
    virtual void setFlower(GameObject* flower) { flower_ = flower; }
    virtual GameObject* getSwitchAuto() const { return switchAuto_; }
    virtual void setSwitchAuto(GameObject* machine) { switchAuto_ = machine; }
    virtual GameObject* getFloat1() const { return float1_; }
    virtual void setFloat1(GameObject* platform) { float1_ = platform; }
    virtual GameObject* getHorseToRight() const { return horseToRight_; }
    virtual void setHorseToRight(GameObject* horse) { horseToRight_ = horse; }
    virtual GameObject* getHorseToLeft() const { return horseToLeft_; }
    virtual void setHorseToLeft(GameObject* horse) { horseToLeft_ = horse; }
    // The saws of the standing wall; retains the new array, releases the old one.
    virtual GameObjectArray* getSawWallArray() const { return sawWallArray_; }
    virtual void setSawWallArray(GameObjectArray* array);

    // The flower brick, once used up, makes the flower trigger live.
    void onActivate(UnknownBrick* brick) override;

    // The corpse of the last life, lower-left (x, 96): solid, so it bridges the saws. The
    // scene calls it after a restart. Call outside the world step.
    void putDeadBody(float x);

    // heart (taken), heart_y (its centre y, 0 before it rises), body (a corpse lies here), lives (switch
    // landings left), wall (saws standing), flower (its centre y, 0 before it grows), horse (1 charging) and
    // speed (the hero's walk speed).
    void addDumpFields(eng::TraceFields& fields) const override;

    // --- jobs of the cached job queue ---------------------------------------------------
    void showHeart();
    void makeAdditionalSaw();
    // Teeth under the first brick, and death.
    void showSawBelowFirstBrick();
    void showFlower();
    void makeHiddenBrickLeft();
    // A full set of wall saws, whatever already stands.
    void showSawWall();
    void destroySawWall();
    // One landing on the switch; the third breaks it and float1.
    void autoSwitchDestroy();
    void startHorse();
    void destroyHorse();

    // --- actions and timers -------------------------------------------------------------------
    void hideFlower(float dt);

    static constexpr int kFirstBrickTag = 1;
    static constexpr int kHeartTag = 2;
    static constexpr int kFieldSawTag = 3;
    static constexpr int kFlowerTriggerTag = 4;
    static constexpr int kFlowerTag = 5;
    static constexpr int kFloat1Tag = 6;
    static constexpr int kSwitchTag = 7;
    static constexpr int kWallSensorTag = 8;
    static constexpr int kWallSawTag = 9;
    static constexpr int kHorseTriggerTag = 10;
    static constexpr int kHorseTag = 11;
    static constexpr int kShoeTag = 12;
    static constexpr int kFlowerBrickTag = 13;

protected:
    Stage4_1Layer() = default;

private:
    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onFirstBrick(const PropTouch& touch);
    void onFieldSaw(const PropTouch& touch);
    void onFlower(const PropTouch& touch);
    void onWallSaw(const PropTouch& touch);
    void onHeart(const PropTouch& touch);
    void onFlowerTrigger(const PropTouch& touch);
    void onSwitch(const PropTouch& touch);
    void onWallSensor(const PropTouch& touch);
    void onHorseTrigger(const PropTouch& touch);
    void onShoe(const PropTouch& touch);
    void onFloat1(const PropTouch& touch);
    void onHorse(const PropTouch& touch);

    // --- building blocks --------------------------------------------------------------------
    Stage4_1Scene* getStageScene() const;
    SpriteArray* heroOnFoot() const;
    void addSign(const char* image, eng::Vec2 corner);
    // A batch of floor saws added at zOrder, one sensor saw of tag 3 at each x.
    void addFloorSaws(const float* xs, int count, int zOrder);
    // A sensor with a picture and a box of the picture's size.
    SensorObject* addPictureSensor(const char* image, eng::Vec2 corner, int tag, int zOrder);

    bool noDeadBody_ = true;
    bool heartTaken_ = false;
    int autoSwitchLives_ = 3;
    bool leftBrickMade_ = false;
    bool flowerBrickUsed_ = false;
    GameObject* heart_ = nullptr;
    GameObject* flower_ = nullptr;
    GameObject* switchAuto_ = nullptr;
    GameObject* float1_ = nullptr;
    GameObject* horseToRight_ = nullptr;
    GameObject* horseToLeft_ = nullptr;        // never set: the horse only charges to the right
    GameObjectArray* sawWallArray_ = nullptr;  // retained
    // Guards of the one-shot jobs: two fixtures of the hero can queue a job twice in a step.
    bool additionalSawMade_ = false;
    bool sawTeethShown_ = false;
    bool horseStopped_ = false;
};
