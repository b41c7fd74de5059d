#pragma once

#include <string>

#include "stage/PlatformStageScene.h"

// The scene of the fixture stage. Its own init() runs on every restart, as a stage's does.
class FixtureStageScene : public PlatformStageScene {
public:
    ENG_CREATE(FixtureStageScene)

    PlatformStageLayer* getMainStageLayer() override;
    void gotoNext() override { ++nextRequests; }
    std::string getPromptText() override { return prompt; }

    // Set before creating the scene: the restarted pad must lose its arrows again.
    static bool removeArrows;
    std::string prompt;
    int nextRequests = 0;
    int inits = 0;

protected:
    FixtureStageScene() = default;
    bool init() override;
};
