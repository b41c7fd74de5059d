#pragma once

#include "stage/PlatformStageLayer.h"

// Stage 2-4: one screen. The lady stands on a brick over a pit, out of reach from the only
// ledge; a hello sign floats between them. Any drag anywhere moves the sign's picture, with no
// limit; its body follows the picture only once a touch has begun on the sign, and from then on
// the sign is a moving step that carries the hero.
class Stage2_4Layer : public PlatformStageLayer {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage2_4Layer)

    // The draggable hello sign; a child of the layer, not retained.
    virtual GameObject* getBlock() const { return block_; }
    virtual void setBlock(GameObject* block) { block_ = block; }

    // The base frame, then the grabbed sign's body chases its picture.
    void update(float dt) override;
    // A touch that begins on the sign grabs it for the rest of the life.
    void touchesBegan(const eng::TouchSet& touches) override;
    // Every moving touch moves the sign's picture by its movement, wherever it began.
    void touchesMoved(const eng::TouchSet& touches) override;

    // The sign, the caption and the lady's brick; then touches are taken.
    void initStageProps() override;
    // A sensor is marked triggered, then the base rules.
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // One screen: the view stays put, so layer and screen points are the same.
    void setViewpointCenter(eng::Vec2) override {}
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(384, 240); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(96, 192); }
    std::string getTileMapFileName() override { return "TMX_2_4.tmx"; }
    // grabbed, the sign's picture centre (block_x, block_y), its body's centre, kind and velocity.
    void addDumpFields(eng::TraceFields& fields) const override;

    // Whether a touch has begun on the sign in this life.
    bool isBlockGrabbed() const { return blockGrabbed_; }

    static constexpr int kLadyBrickTag = 1;

protected:
    Stage2_4Layer() = default;

private:
    GameObject* block_ = nullptr;
    bool blockGrabbed_ = false;
};
