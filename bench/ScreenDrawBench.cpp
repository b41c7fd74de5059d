// Drawing each screen as it stands two seconds after it opened (the title, the selection and
// every stage), headless in SDL's software renderer: one frame drawn and presented per
// iteration, the game standing still, so the time is the drawing's alone.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/DesktopHost.h"
#include "app/JavaPlatform.h"
#include "app/StageMap.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "menus/ScreenShortcuts.h"

namespace {

// world 0: stage 0 is the title, stage 1 the selection.
void BM_DrawScreen(benchmark::State& state) {
    const int world = int(state.range(0)), stage = int(state.range(1));
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    DesktopHost host;
    JavaPlatform::setHost(&host);
    eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
    const std::filesystem::path store = std::filesystem::temp_directory_path() / "gullible-screen-draw-bench";
    eng::UserDefault::getInstance().setDirectory(store.string());
    {
        eng::HeadlessBackend backend;
        eng::Director& director = eng::Director::getInstance();
        director.runWithScene(eng::Scene::create());
        director.step();
        if (world) {
            StageMap::sharedInstance()->gotoStage(world, stage);
            state.SetLabel("stage " + std::to_string(world) + "-" + std::to_string(stage));
        } else {
            ScreenShortcuts::open(stage ? "selection" : "title");
            state.SetLabel(stage ? "selection" : "title");
        }
        for (int step = 0; step < 120; ++step) director.step();
        for (auto _ : state) {
            // The same frame again would be drawn only where it changed: nowhere.
            backend.getRenderer().forgetFrame();
            backend.drawFrame();
            backend.present();
        }
        state.counters["quads"] = double(backend.getRenderer().drawCalls());
        director.end();
        eng::AutoreleasePool::getInstance().drain();
    }
    eng::TextureCache::getInstance().removeAllTextures();
    JavaPlatform::setHost(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(store, ignored);
    eng::setLogSink(nullptr);
}

void EveryScreen(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({0, 0})->Args({0, 1});
    for (int world = 1; world <= 4; ++world) {
        for (int stage = 1; stage <= 6; ++stage) benchmark->Args({world, stage});
    }
}

}  // namespace

BENCHMARK(BM_DrawScreen)->Apply(EveryScreen)->Unit(benchmark::kMicrosecond);
