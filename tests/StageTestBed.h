#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempStore.h"
#include "engine/Director.h"
#include "engine/Trace.h"
#include "engine/Types.h"

class FixtureStageScene;

// A stage test: its own store, a resource folder with plain pictures of the sizes the layout
// depends on, maps laid out in text, and every trace event kept. The engine starts and ends
// each test empty.
class StageTestBed : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A map of 24-point tiles, rows from the top: '#' is a "Platform" tile, anything else air.
    // Boxes go into the "HardCode" group as (x, y, width, height), bottom-left origin.
    void writeMap(const std::string& name, const std::vector<std::string>& rows,
                  const std::vector<eng::Rect>& boxes = {}, int tileSize = 24) const;
    // A plain opaque picture.
    void writePicture(const std::string& name, int width, int height) const;

    // Runs the fixture stage's scene (see FixtureStageLayer::config) and enters it.
    FixtureStageScene* runFixtureStage();
    // A new scene of a real stage in place of the running one, entered: a life with no trap
    // sprung. Returns its layer; null when the scene or its layer cannot be built.
    template <class StageScene, class StageLayer>
    static StageLayer* runStage() {
        StageScene* scene = StageScene::create();
        if (!scene) return nullptr;
        eng::Director& director = eng::Director::getInstance();
        if (director.getRunningScene()) {
            director.replaceScene(scene);
        } else {
            director.runWithScene(scene);
        }
        steps(1);
        return dynamic_cast<StageLayer*>(scene->getPlatformStageLayer());
    }
    static void steps(int n);
    static void seconds(double s);

    struct SeenEvent {
        std::string name;
        eng::TraceFields fields;
        unsigned long long frame;
    };
    // Events of that name seen so far, in order, with the director's frame count.
    std::vector<SeenEvent> events(const std::string& name) const;
    // How many events of that kind carried this name ("job" runs, "sfx" plays).
    long long countNamed(const std::string& event, const std::string& name) const;
    static long long intField(const eng::TraceFields& fields, const std::string& key);
    // How many "job" events of that job name were seen.
    long long jobsRun(const std::string& name) const;

    const std::string& folder() const { return folder_; }

private:
    static void resetEngine();

    TempStore store_;
    std::string folder_;
    std::vector<std::string> savedSearchPaths_;
    std::vector<SeenEvent> seen_;
    int observer_ = 0;
    size_t nodesAtStart_ = 0;
};
