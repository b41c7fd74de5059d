#pragma once

#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

namespace eng {
class LabelTTF;
}

// Stage 4-5: stage 1-3's screen once more, and its way out is now a trap. Slimes die by shots
// and by taps, except that tapping the middle column turns it thorny and kills; shooting the
// clock drops a missile onto the aircraft. The last slime brings a huge slime down from the
// top; whoever is still alive 3 s later wins.
class Stage4_5Layer : public PlatformStageLayer {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage4_5Layer)

    // The slimes-left counter; a child of the layer.
    virtual eng::LabelTTF* getPromptLabel1() const { return promptLabel1_; }
    virtual void setPromptLabel1(eng::LabelTTF* label) { promptLabel1_ = label; }
    // The seconds-left counter; a child of the layer.
    virtual eng::LabelTTF* getPromptLabel2() const { return promptLabel2_; }
    virtual void setPromptLabel2(eng::LabelTTF* label) { promptLabel2_ = label; }
    // Kept for the layer's layout; never set or shown.
    virtual eng::LabelTTF* getPromptLabel3() const { return promptLabel3_; }
    virtual void setPromptLabel3(eng::LabelTTF* label) { promptLabel3_ = label; }
    // The falling huge slime, once the last slime is gone; not retained.
    virtual GameObject* getHugeSlime() const { return hugeSlime_; }
    virtual void setHugeSlime(GameObject* slime) { hugeSlime_ = slime; }
    // The 25 slimes in pyramid order, gone ones included: the tap targets. Retained.
    virtual GameObjectArray* getSlimeArray() const { return slimeArray_; }
    virtual void setSlimeArray(GameObjectArray* slimes);
    // The clock that now drops the missile; not retained.
    virtual GameObject* getClock() const { return clock_; }
    virtual void setClock(GameObject* clock) { clock_ = clock; }

    ~Stage4_5Layer() override;

    // --- taps ----------------------------------------------------------------------------
    // Each touch taps the slime under it, until the game is over.
    void touchesBegan(const eng::TouchSet& touches) override;
    // A sliding finger taps every slime it passes.
    void touchesMoved(const eng::TouchSet& touches) override;
    // The first slime of the array under p dies, or kills when it is a middle one.
    void handleTouchLocation(eng::Vec2 p);
    // The middle column turns thorny and the hero dies.
    void tooYoung();

    // --- building ------------------------------------------------------------------------
    // The base world without gravity.
    void initWorld() override;
    // The aircraft at the stage's start, shooting into the props array.
    void initPlayer() override;
    // The slime pyramid, the panels with their counters and the clock; starts the countdown.
    void initStageProps() override;

    // --- contacts ------------------------------------------------------------------------
    // The missile and the huge slime kill; then the base rules.
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // Shots on slimes and on the clock; the missile hits nothing here.
    void BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    void BulletWithPropsPreSolveCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                         b2Vec2 normal) override;

    // seconds and slimes.
    void addDumpFields(eng::TraceFields& fields) const override;

    // The view never moves, so touch and layer points are the same.
    void setViewpointCenter(eng::Vec2) override {}
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(-24, -24); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(384, 96); }
    std::string getTileMapFileName() override { return "TMX_4_5.tmx"; }

    // --- the countdown and the counters ----------------------------------------------------
    // One second off the countdown; the countdown stops at 0.
    void timeCountInSchedule(float dt);
    // Shows seconds; 0 kills the hero while slimes are left.
    void refreshTimeLabel(int seconds);
    // Shows slimes; 0 brings the huge slime and the win check 3 s later.
    void refreshCountLabel(int slimes);
    // One-shot timer: the stage is won if the hero is still alive.
    void judgeIfWinInDelay(float dt);

    // --- jobs (run before the next world step) ---------------------------------------------
    void showMissileToBottom();
    void showHugeSlime();
    // The huge slime stops where it is.
    void stopHugeSlime();

    int getSecondsLeft() const { return secondsLeft_; }
    int getSlimesLeft() const { return slimesLeft_; }

    static constexpr int kMiddleSlimeTag = 2;
    static constexpr int kClockTag = 0;
    static constexpr int kMissileTag = 1;

protected:
    Stage4_5Layer() = default;

private:
    // Whether slime is gone already or about to go; such a slime is never counted again.
    static bool isGone(const GameObject* slime);
    // Destroys slime and counts it, once.
    void killSlime(GameObject* slime);

    void shootSlime(GameObject* bullet, GameObject* slime);
    void shootClock(GameObject* bullet, GameObject* clock);

    void touchMissile(const PropTouch& touch);
    void touchHugeSlime(const PropTouch& touch);

    // A kinematic-speed sensor added at z-order 20 to the props array, falling at 360 pt/s.
    void dropFromAbove(GameObject* object);

    eng::LabelTTF* promptLabel1_ = nullptr;
    eng::LabelTTF* promptLabel2_ = nullptr;
    eng::LabelTTF* promptLabel3_ = nullptr;
    GameObject* hugeSlime_ = nullptr;
    GameObjectArray* slimeArray_ = nullptr;
    GameObject* clock_ = nullptr;
    int secondsLeft_ = 8;
    int slimesLeft_ = 25;
};
