#pragma once

#include "physics/UnknownBrickDelegate.h"
#include "stage/PlatformStageLayer.h"

// Stage 4-2: one screen, no lady. Seven musical bricks play the notes 1 to 7; the hero must
// play the fourteen-note tune the sign shows, and a wrong note kills. After the thirteenth
// note the brick of note 1 flies out of reach and a finger points at it; tapping that brick
// kills, while tapping the sign plays the last note and wins.
class Stage4_2Layer : public PlatformStageLayer, public UnknownBrickDelegate {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage4_2Layer)

    // The sign above the bricks; its picture tracks the tune. A child of the layer, not retained.
    virtual GameObject* getBlock() const { return block_; }
    virtual void setBlock(GameObject* block) { block_ = block; }
    // The pointing finger, made 0.5 s after the thirteenth note; not retained.
    virtual GameObject* getFinger() const { return finger_; }
    virtual void setFinger(GameObject* finger) { finger_ = finger; }
    // The brick of note 1; not retained.
    virtual GameObject* getUnknown1() const { return unknown1_; }
    virtual void setUnknown1(GameObject* brick) { unknown1_ = brick; }
    // The tune check, at the end of every knock of a musical brick.
    void onActivate(UnknownBrick* brick) override;

    // The base frame, then the flown brick's body chases its picture.
    void update(float dt) override;
    // After the tune: a tap on the brick of note 1 kills, a tap on the sign wins.
    void touchesBegan(const eng::TouchSet& touches) override;

    // The sign and the seven musical bricks; then touches are taken.
    void initStageProps() override;
    // One screen: the view stays put, so layer and screen points are the same.
    void setViewpointCenter(eng::Vec2) override {}
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(-24, -24); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(384, 120); }
    std::string getTileMapFileName() override { return "TMX_4_2.tmx"; }
    // notes, tune_complete, finger_hurt, the sign's picture, the finger and the brick of note 1.
    void addDumpFields(eng::TraceFields& fields) const override;

    // The brick of note 1 flies up out of reach; the finger follows 0.5 s later.
    void beginUnknown1MoveTop();
    // One-shot timer: the finger wiggles three times at the flown brick.
    void showFinger(float dt);
    // The finger's wiggle has ended: it stops and, unless hurt, disappears.
    void hideFinger();
    // Eight saw pictures ring the brick of note 1.
    void tooYoungTooSimple();

    int getNotesMatched() const { return notesMatched_; }
    bool isTuneComplete() const { return tuneComplete_; }

    static constexpr int kTuneLength = 14;
    static const int kTune[kTuneLength];

protected:
    Stage4_2Layer() = default;

private:
    // A wrong note: the mark beside the knocked brick, the buzzer, death.
    void showWrongNote(const GameObject* brick);
    // The sign shows image, with a "sign" trace line.
    void showOnBlock(const char* image);

    GameObject* block_ = nullptr;
    GameObject* finger_ = nullptr;
    GameObject* unknown1_ = nullptr;
    int notesMatched_ = 0;
    bool unknown1Moving_ = false;
    bool tuneComplete_ = false;
    bool fingerHurt_ = false;
};
