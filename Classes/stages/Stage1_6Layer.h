#pragma once

#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

namespace eng {
class LabelTTF;
}
class UnknownBrick;

// Stage 1-6: one fixed screen and a counter that starts at 30. Each knock on the big brick
// takes one off, but the brick gives only 28 and the 29th kills. The last two are a second
// brick that appears after the 28th knock (and sends a monster running at the hero) and a
// hidden brick high up. At 0 the lady appears.
class Stage1_6Layer : public PlatformStageLayer {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage1_6Layer)

    // The counter; a child of the layer.
    virtual eng::LabelTTF* getCountLabel() const { return countLabel_; }
    virtual void setCountLabel(eng::LabelTTF* label) { countLabel_ = label; }

    // --- building ------------------------------------------------------------------------
    // The greeting sign with the counter, then the big brick and the hidden brick.
    void initStageProps() override;
    void initHelloBlock();
    void initUnknownBrick();

    // --- contacts ------------------------------------------------------------------------
    // The counting rules, then the base rules (which shake the bricks and win at the lady).
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;

    // --- jobs (queued by the knocks, run before the next world step) -----------------------
    // Shows the count that is left; at 0 another lady appears.
    void refresh();
    // The second brick, after the big brick's 28th knock.
    void showAnother();
    // The monster that runs at the hero from the right edge.
    void showMonster();
    // The 29th knock: saws frame the big brick and the hero dies.
    void tooYoungTooSimple();

    // The view never moves.
    void setViewpointCenter(eng::Vec2 p) override;
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(240, 120); }
    std::string getTileMapFileName() override { return "TMX_1_6.tmx"; }

    // big_knocks, second_knocked, hidden_knocked and monster.
    void addDumpFields(eng::TraceFields& fields) const override;

    static constexpr int kBigBrickTag = 0;
    static constexpr int kSecondBrickTag = 1;
    static constexpr int kHiddenBrickTag = 2;
    static constexpr int kStartCount = 30;
    static constexpr int kBigBrickKnocks = 28;

protected:
    Stage1_6Layer() = default;

private:
    using Rule = PropRule<Stage1_6Layer>;
    static const Rule* ruleFor(const eng::Sprite* prop);
    // 30 less every knock counted so far.
    int getCount() const;
    void onBigBrick(const PropTouch& touch);
    void onSecondBrick(const PropTouch& touch);
    void onHiddenBrick(const PropTouch& touch);
    void onMonster(const PropTouch& touch);

    // A brick with a box body at corner, added at the props' z-order.
    UnknownBrick* makeBrick(eng::Vec2 corner, int tag);
    // A picture without a body at the saws' z-order.
    GameObject* makeSaw(const char* image);

    eng::LabelTTF* countLabel_ = nullptr;
    int bigBrickKnocks_ = 0;
    int secondBrickKnocked_ = 0;
    int hiddenBrickKnocked_ = 0;
    bool monsterShown_ = false;
};
