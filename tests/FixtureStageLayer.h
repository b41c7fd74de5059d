#pragma once

#include <string>
#include <vector>

#include "stage/StageLayerTemplate.h"

// The template stage on a map and layout of the test's choosing. Touching a sensor for the
// first time queues the job sensorJob.
class FixtureStageLayer : public StageLayerTemplate {
public:
    ENG_CREATE(FixtureStageLayer)

    struct HiddenBrick {
        eng::Vec2 leftBottom;
        bool knockFromAbove = false;
    };
    struct Config {
        std::string map = "fixture.tmx";
        eng::Vec2 start{96, 192};
        eng::Vec2 lady{-1, -1};
        eng::Vec2 saveFlag{-1, -1};
        std::vector<HiddenBrick> hiddenBricks;
        std::vector<eng::Rect> sensors;  // lower-left rectangles
        // sensorJob queues itself again while it runs.
        bool requeue = false;
    };
    // What the next layer is built from.
    static Config config;
    // Runs of sensorJob, and whether each ran outside the world step.
    static int sensorJobRuns;
    static bool sensorJobRanUnlocked;

    std::string getTileMapFileName() override { return config.map; }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return config.start; }
    eng::Vec2 getWinLadyLeftBottomPostion() override { return config.lady; }
    eng::Vec2 getSaveFlagLeftBootomPoint() override { return config.saveFlag; }
    void initStageProps() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;

    void sensorJob();

protected:
    FixtureStageLayer() = default;
};
