#pragma once

#include <array>

#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

// Stage 2-6: one screen without gravity. The lane-hopping aircraft dodges six waves of
// falling slimes, one every two seconds; the first five leave gaps, the sixth fills every
// lane. Then the fire button shows, but bullets break on slimes. The hint's way out is to tap
// a slime of the last wave. Two monsters watch from the edges: angry at a death, crying at
// the win.
class Stage2_6Layer : public PlatformStageLayer {
public:
    static constexpr int kWaves = 6;

    // Null when the layer cannot be built.
    ENG_CREATE(Stage2_6Layer)
    ~Stage2_6Layer() override;

    // The slimes of each wave, null before it falls; each setter retains the new array and
    // releases the old one.
    virtual GameObjectArray* getBatch1() const { return batches_[0]; }
    virtual void setBatch1(GameObjectArray* batch) { setBatch(1, batch); }
    virtual GameObjectArray* getBatch2() const { return batches_[1]; }
    virtual void setBatch2(GameObjectArray* batch) { setBatch(2, batch); }
    virtual GameObjectArray* getBatch3() const { return batches_[2]; }
    virtual void setBatch3(GameObjectArray* batch) { setBatch(3, batch); }
    virtual GameObjectArray* getBatch4() const { return batches_[3]; }
    virtual void setBatch4(GameObjectArray* batch) { setBatch(4, batch); }
    virtual GameObjectArray* getBatch5() const { return batches_[4]; }
    virtual void setBatch5(GameObjectArray* batch) { setBatch(5, batch); }
    virtual GameObjectArray* getBatch6() const { return batches_[5]; }
    virtual void setBatch6(GameObjectArray* batch) { setBatch(6, batch); }
    // The onlookers: pictures without bodies, children of the layer.
    virtual GameObject* getHorseToRight() const { return horseToRight_; }
    virtual void setHorseToRight(GameObject* horse) { horseToRight_ = horse; }
    virtual GameObject* getHorseToLeft() const { return horseToLeft_; }
    virtual void setHorseToLeft(GameObject* horse) { horseToLeft_ = horse; }

    // --- building ------------------------------------------------------------------------
    // The base world without gravity.
    void initWorld() override;
    // The hopping aircraft at the stage's start (never a save point), on the tile map.
    void initPlayer() override;
    // The wave timetable and the two onlookers.
    void initStageProps() override;

    // --- the end of a life -----------------------------------------------------------------
    // Taps on a slime of the last wave win.
    void touchesBegan(const eng::TouchSet& touches) override;
    // The onlookers turn angry and every slime stops, then the base death.
    void gotoDead() override;
    // The onlookers cry and the last wave stops with calm faces, then the base win.
    void gotoWin() override;

    // --- contacts ------------------------------------------------------------------------
    // A slime kills; then the base rules.
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    void PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                         b2Vec2 normal) override;
    // Bullets break on slimes; the slimes stay.
    void BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    void BulletWithPropsPreSolveCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                         b2Vec2 normal) override;

    // The view never moves.
    void setViewpointCenter(eng::Vec2 p) override;
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(-24, -24); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(384, 96); }
    std::string getTileMapFileName() override { return "TMX_2_6.tmx"; }
    // waves (released so far), moving (slimes still falling) and fire_shown.
    void addDumpFields(eng::TraceFields& fields) const override;

    // --- the waves, one-shot selectors of the timetable ------------------------------------
    void startBatch1(float dt);
    void startBatch2(float dt);
    void startBatch3(float dt);
    void startBatch4(float dt);
    void startBatch5(float dt);
    void startBatch6(float dt);
    // One row of count slimes falling into batch from column startColumn, every step columns;
    // fallSpeed in m/s, negative for the usual 8. The third argument is not used.
    void showBatch(GameObjectArray* batch, int startColumn, float, int step, int count, float fallSpeed);

protected:
    Stage2_6Layer() = default;

private:
    using Rule = PropRule<Stage2_6Layer>;
    void onSlime(const PropTouch& touch);

    // Wave (1 to 6) falls unless the life is over.
    void releaseWave(int wave);
    void setBatch(int wave, GameObjectArray* batch);
    GameObject* addHorse(const eng::Vec2& corner, bool mirrored);
    // Stops every slime of batch that still has a body, with a new picture unless image is
    // null; returns how many.
    long long stopSlimes(GameObjectArray* batch, const char* image);
    // The onlookers' new picture, with a "horse" trace line.
    void setHorsesImage(const char* image);

    std::array<GameObjectArray*, kWaves> batches_{};  // retained
    GameObject* horseToRight_ = nullptr;
    GameObject* horseToLeft_ = nullptr;
};
