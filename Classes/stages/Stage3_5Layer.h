#pragma once

#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

class SlimeObject;

// Stage 3-5: the controls lie. Switch machines swap the pad's two arrows, the first one by
// itself every second until the hero has landed on it three times; the ground drops away,
// two rows of ceiling saws fall as he passes, a slime leaps at him from below and the
// ground before the lady drops the moment he steps on it.
class Stage3_5Layer : public PlatformStageLayer {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage3_5Layer)
    ~Stage3_5Layer() override;

    // The blocks of each stretch of ground that falls. The setters retain the new array and
    // release the old one.
    virtual GameObjectArray* getGroundShouldFallArray1() const { return groundShouldFall_[0]; }
    virtual void setGroundShouldFallArray1(GameObjectArray* array);
    virtual GameObjectArray* getGroundShouldFallArray2() const { return groundShouldFall_[1]; }
    virtual void setGroundShouldFallArray2(GameObjectArray* array);
    virtual GameObjectArray* getGroundShouldFallArray3() const { return groundShouldFall_[2]; }
    virtual void setGroundShouldFallArray3(GameObjectArray* array);
    virtual GameObjectArray* getGroundShouldFallArray4() const { return groundShouldFall_[3]; }
    virtual void setGroundShouldFallArray4(GameObjectArray* array);
    // The two rows of ceiling saws. The setters retain the new array and release the old one.
    virtual GameObjectArray* getSawArray1() const { return sawArray_[0]; }
    virtual void setSawArray1(GameObjectArray* array);
    virtual GameObjectArray* getSawArray2() const { return sawArray_[1]; }
    virtual void setSawArray2(GameObjectArray* array);
    // The self-toggling machine right of the start; a child of the layer.
    virtual GameObject* getSwitchAuto() const { return switchAuto_; }
    virtual void setSwitchAuto(GameObject* machine) { switchAuto_ = machine; }

    // The base chain, then the slimes' own listener.
    void initListener() override;
    // The lady and the save flag, then the sign, the falling ground, the machines, the saws,
    // the trigger areas and the hidden brick.
    void initStageProps() override;
    // The stage's traps by (type, tag), then the base rules.
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // The hero passes through the slime; then the base rules.
    void PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                         b2Vec2 normal) override;
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(2328, 96); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(96, 192); }
    std::string getTileMapFileName() override { return "TMX_3_5.tmx"; }
    eng::Vec2 getSaveFlagLeftBootomPoint() override { return eng::Vec2(1368, 96); }

    // arrows (normal or swapped), auto_switch (its picture), auto_lives, toggling, saws1 and
    // saws2 (saws of the row falling), falling1 to falling4 (blocks of the stretch falling),
    // slime (its picture, or none) and, once it has leapt, slime_x and slime_y (its centre).
    void addDumpFields(eng::TraceFields& fields) const override;

    // The pad's arrows change places (each keeps its picture and direction). Legal inside
    // callbacks.
    void exchangeDirection(float dt);
    // Scheduled every second on a fresh start: the first machine flips its light and swaps
    // the arrows.
    void autoSwitchInvoke(float dt);

    // --- jobs of the cached job queue ---------------------------------------------------
    // One landing on the first machine; the third breaks it and stops the swapping.
    void autoSwitchDestroy();
    // A row of ceiling saws drops.
    void saw1Fall();
    void saw2Fall();
    // Each drops every block of its stretch of ground.
    void ground1Fall();
    void ground2Fall();
    void ground3Fall();
    void ground4Fall();
    // The slime leaps out of the pit before the lady; once.
    void showSlime();

    // Whether the arrows are on each other's side.
    bool areArrowsSwapped() const;

protected:
    Stage3_5Layer() = default;

private:
    using Rule = PropRule<Stage3_5Layer>;
    static constexpr int kStretches = 4;
    static constexpr int kSawRows = 2;

    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onSwitchMachine(const PropTouch& touch);
    void onSlimeSwitch(const PropTouch& touch);
    void onSwitchAuto(const PropTouch& touch);
    void onSawTrigger1(const PropTouch& touch);
    void onSawTrigger2(const PropTouch& touch);
    void onGroundTrigger1(const PropTouch& touch);
    void onGroundTrigger2(const PropTouch& touch);
    void onSaw(const PropTouch& touch);
    void onSlime(const PropTouch& touch);
    void onGroundStretch3(const PropTouch& touch);
    void onGroundStretch4(const PropTouch& touch);

    // --- building blocks --------------------------------------------------------------------
    void addGreetingSign();
    // A switch machine, idle, with its lower-left corner at corner.
    GameObject* addSwitchMachine(eng::Vec2 corner, int tag);
    // count saws hanging from the ceiling every 48 points from x; they become the row's array.
    GameObjectArray* addSawRow(float x, int count);
    // Queues job unless the sensor had been touched before.
    void queueOnFirstTouch(const PropTouch& touch, const char* name, SEL_JOB job);
    // The touched machine lights up and the arrows swap.
    void lightUpAndExchange(const PropTouch& touch);
    void dropSaws(int row);

    GameObjectArray* groundShouldFall_[kStretches] = {};  // retained
    GameObjectArray* sawArray_[kSawRows] = {};            // retained
    GameObject* switchAuto_ = nullptr;
    bool autoSwitchOn_ = false;
    int autoSwitchLives_ = 3;
    SlimeObject* slime_ = nullptr;  // a child of the layer, once it has leapt
};
