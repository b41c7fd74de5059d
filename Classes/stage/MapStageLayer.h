#pragma once

#include <string>

#include "stage/StageLayerTemplate.h"

// The template stage played on any map: the map's object group "Stage" lays it out, so a map
// can be tried out (and the framework tested) without writing a stage. Objects by name, each
// placed by its lower-left corner: "hero" (the start), "lady", "saveflag", "brick" (a hidden
// question brick; a true property "fromAbove" makes it one knocked from above), "trigger" (a
// sensor area that reports its first touch through a job).
class MapStageLayer : public StageLayerTemplate {
public:
    ENG_CREATE(MapStageLayer)

    // The map resource the next layer loads.
    static void setMapFileName(const std::string& name) { mapFileName() = name; }

    std::string getTileMapFileName() override { return mapFileName(); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override;
    eng::Vec2 getWinLadyLeftBottomPostion() override;
    eng::Vec2 getSaveFlagLeftBootomPoint() override;
    // The lady and the save flag, then the bricks and triggers of the layout.
    void initStageProps() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;

    // The job of a trigger's first touch.
    void reportTrigger();

protected:
    MapStageLayer() = default;

private:
    static std::string& mapFileName();
    // The lower-left corner of the first layout object of that name; fallback when absent.
    eng::Vec2 layoutCorner(const std::string& name, eng::Vec2 fallback) const;
};
