#pragma once

#include "stage/PlatformStageLayer.h"

namespace eng {
class LabelTTF;
}

// Stage 1-3: one fixed screen without gravity. The aircraft shoots at 25 slimes while a clock
// counts 8 seconds down to the hero's death. Too few shots fit in 8 seconds, so the way out
// is the clock itself: three hits make it cry and pause, six kill it; after it cried, a
// sensor on the way back starts the countdown once more, unless the clock is dead.
class Stage1_3Layer : public PlatformStageLayer {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage1_3Layer)

    // The slimes-left counter; a child of the layer.
    virtual eng::LabelTTF* getPromptLabel1() const { return promptLabel1_; }
    virtual void setPromptLabel1(eng::LabelTTF* label) { promptLabel1_ = label; }
    // The seconds-left counter; a child of the layer.
    virtual eng::LabelTTF* getPromptLabel2() const { return promptLabel2_; }
    virtual void setPromptLabel2(eng::LabelTTF* label) { promptLabel2_ = label; }
    // Kept for the layer's layout; never set or shown.
    virtual eng::LabelTTF* getPromptLabel3() const { return promptLabel3_; }
    virtual void setPromptLabel3(eng::LabelTTF* label) { promptLabel3_ = label; }
    // The clock the hint says to shoot; a child of the layer.
    virtual GameObject* getClock() const { return clock_; }
    virtual void setClock(GameObject* clock) { clock_ = clock; }

    // --- building ------------------------------------------------------------------------
    // The base world without gravity.
    void initWorld() override;
    // The aircraft at the stage's start (never a save point), shooting into the props array.
    void initPlayer() override;
    // The slime pyramid, the two panels with their counters and the clock; starts the countdown.
    void initStageProps() override;

    // --- contacts ------------------------------------------------------------------------
    // The resume sensor, then the base rules.
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // Shots on slimes and on the clock.
    void BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    void BulletWithPropsPreSolveCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                         b2Vec2 normal) override;

    // seconds, slimes and clock_life.
    void addDumpFields(eng::TraceFields& fields) const override;

    // The view never moves.
    void setViewpointCenter(eng::Vec2 p) override;
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(-24, -24); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(384, 96); }
    std::string getTileMapFileName() override { return "TMX_1_3.tmx"; }

    // --- the countdown and the counters ----------------------------------------------------
    // One second off the countdown; the countdown stops at 0.
    void timeCountInSchedule(float dt);
    // Shows seconds in the seconds counter; 0 kills the hero.
    void refreshTimeLabel(int seconds);
    // Shows slimes in the slimes counter; 0 wins the stage.
    void refreshCountLabel(int slimes);

    // --- jobs (queued by the clock's hits, run before the next world step) ------------------
    // The clock cries, the countdown pauses and the resume sensor appears.
    void clockCry();
    // The clock dies and the countdown stops for good.
    void clockDead();

    int getSecondsLeft() const { return secondsLeft_; }
    int getSlimesLeft() const { return slimesLeft_; }
    int getClockLife() const { return clockLife_; }

    static constexpr int kClockTag = 10;
    static constexpr int kResumeSensorTag = 11;

protected:
    Stage1_3Layer() = default;

private:
    using BulletReaction = void (Stage1_3Layer::*)(GameObject* bullet, eng::Sprite* prop);
    // What a shot does to the prop it meets, by the prop's type and stage tag; null: nothing.
    static BulletReaction bulletReactionFor(const eng::Sprite* prop);
    void shootSlime(GameObject* bullet, eng::Sprite* slime);
    void hitClock(GameObject* bullet, eng::Sprite* clock);
    // After the clock cried: the countdown goes on from where it paused, once.
    void touchResumeSensor(GameObject* sensor);

    void placeSlimes();
    // A text counter in black Arial 50, centred at centre.
    eng::LabelTTF* makeCounter(int value, eng::Vec2 centre);
    // A picture without a body, of a localized file.
    GameObject* makePanel(const char* image);
    void makeClock();
    void startCountdown();
    // The clock's picture and its state in the trace.
    void showClock(const char* state, const char* image);

    eng::LabelTTF* promptLabel1_ = nullptr;
    eng::LabelTTF* promptLabel2_ = nullptr;
    eng::LabelTTF* promptLabel3_ = nullptr;
    GameObject* clock_ = nullptr;
    int secondsLeft_ = 8;
    int slimesLeft_ = 25;
    int clockLife_ = 6;
};
