#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TMXTiledMap.h"
#include "physics/GameObject.h"
#include "stage/PlatformStageLayer.h"
#include "stages/Stage3_4Scene.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;

// One frame of stage 3-4 after the saw waves have run for range(0) minutes, the hero waiting
// in the start area: with spent saws let go, the frame costs the same after ten minutes as
// after half a minute, and the props and nodes counters stay where they were.
void BM_Stage3_4FrameAfterMinutes(benchmark::State& state) {
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
    eng::Director& director = eng::Director::getInstance();
    Stage3_4Scene* scene = Stage3_4Scene::create();
    director.runWithScene(scene);
    const int warmUp = state.range(0) == 0 ? kFramesPerMinute / 2 : int(state.range(0)) * kFramesPerMinute;
    for (int i = 0; i < warmUp; ++i) director.step();
    PlatformStageLayer* layer = scene->getPlatformStageLayer();
    for (auto _ : state) director.step();
    state.counters["props"] = double(layer->getPropsArray()->count());
    state.counters["map nodes"] = double(layer->getTileMap() ? layer->getTileMap()->getChildrenCount() : 0);
    state.counters["bodies"] = double(layer->getWorld()->GetBodyCount());
    director.end();
    eng::setLogSink(nullptr);
}
BENCHMARK(BM_Stage3_4FrameAfterMinutes)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
