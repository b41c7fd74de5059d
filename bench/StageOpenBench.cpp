// Opening a stage the way its router does, up to its first drawn frame: the scene and its
// layers built, the map read, the bodies made, the scene before it let go, and one frame
// stepped and drawn in the software renderer. Pictures stay cached after the first visit, as
// they do in the game.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/DesktopHost.h"
#include "app/JavaPlatform.h"
#include "app/StageMap.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"

namespace {

void BM_OpenStage(benchmark::State& state) {
    const int world = int(state.range(0));
    const int stage = int(state.range(1));
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    DesktopHost host;
    JavaPlatform::setHost(&host);
    eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
    const std::filesystem::path store = std::filesystem::temp_directory_path() / "gullible-stage-open-bench";
    eng::UserDefault::getInstance().setDirectory(store.string());
    eng::HeadlessBackend backend;
    eng::Director& director = eng::Director::getInstance();
    director.runWithScene(eng::Scene::create());
    director.step();
    for (auto _ : state) {
        StageMap::sharedInstance()->gotoStage(world, stage);
        director.step();
        backend.drawFrame();
        backend.present();
    }
    director.end();
    eng::AutoreleasePool::getInstance().drain();
    JavaPlatform::setHost(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(store, ignored);
    eng::setLogSink(nullptr);
}

void EveryStage(benchmark::internal::Benchmark* benchmark) {
    for (int world = 1; world <= 4; ++world) {
        for (int stage = 1; stage <= 6; ++stage) benchmark->Args({world, stage});
    }
}

}  // namespace

BENCHMARK(BM_OpenStage)->Apply(EveryStage)->Unit(benchmark::kMillisecond);
