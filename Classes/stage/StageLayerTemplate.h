#pragma once

#include "stage/PlatformStageLayer.h"

// The smallest complete stage layer, the pattern every stage follows: the map of stage 1-1,
// a start position, no lady and no save flag, and contact rules that only mark sensors.
class StageLayerTemplate : public PlatformStageLayer {
public:
    ENG_CREATE(StageLayerTemplate)

    std::string getTileMapFileName() override { return "TMX_1_1.tmx"; }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(96, 192); }
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(-24, -24); }

    // Marks a touched sensor as triggered, then the base rules.
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    void PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                         b2Vec2 normal) override;

protected:
    StageLayerTemplate() = default;
};
