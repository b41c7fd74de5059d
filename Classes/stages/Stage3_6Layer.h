#pragma once

#include "physics/UnknownBrickDelegate.h"
#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

// Stage 3-6 is one multiple-choice question on one screen. The four lettered bricks under the
// sign are its answers, and every one is wrong: a knock crosses its answer out and kills. The
// right answer is in the man's speech bubble; the hero touches it with his body and wins. The
// lady lies buried under the floor in the corner.
class Stage3_6Layer : public PlatformStageLayer, public UnknownBrickDelegate {
public:
    ENG_CREATE(Stage3_6Layer)

    void initStageProps() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // One screen: the view never moves.
    void setViewpointCenter(eng::Vec2) override {}
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(0, 0); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(96, 192); }
    std::string getTileMapFileName() override { return "TMX_3_6.tmx"; }
    // The answer bricks, A to D ("?" fresh, "u" used up), the centres of the crosses in the
    // order they were drawn ("x,y;x,y"), and the circle's centre ("none" before it is drawn).
    void addDumpFields(eng::TraceFields& fields) const override;
    // A used-up answer brick: its answer is crossed out on the sign and the hero dies.
    void onActivate(UnknownBrick* brick) override;

    // --- jobs of the cached job queue ---------------------------------------------------
    // The circle round the right answer, and the win.
    void showCircle();

protected:
    Stage3_6Layer() = default;

private:
    using Rule = PropRule<Stage3_6Layer>;

    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onAnswerSpot(const PropTouch& touch);
};
