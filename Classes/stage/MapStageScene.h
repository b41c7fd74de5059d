#pragma once

#include <string>

#include "stage/PlatformStageScene.h"

// The scene of a map tried out in the template stage. It has no stage identity, so winning
// it stores no progress, and next replays it.
class MapStageScene : public PlatformStageScene {
public:
    ENG_CREATE(MapStageScene)

    // Opens the TMX file at path in place of the running scene. Its folder joins the resource
    // search paths last: the game's own resources come first and the folder fills in what they
    // lack, the map first of all. False when the file is missing.
    static bool openMap(const std::string& path);

    PlatformStageLayer* getMainStageLayer() override;
    void gotoNext() override { opReStart(); }

protected:
    MapStageScene() = default;
};
