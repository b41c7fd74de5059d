// Building the title and the stage selection with the real pictures, as every visit does: the
// selection makes 24 stage blocks with 48 font labels. Pictures stay cached between visits, as
// they do in the game.

#include <benchmark/benchmark.h>

#include "engine/FileUtils.h"
#include "engine/FontLibrary.h"
#include "engine/Ref.h"
#include "engine/TextureCache.h"
#include "menus/StageSelectScene.h"
#include "menus/StartupScene.h"

namespace {

template <typename Screen>
void BM_BuildScreen(benchmark::State& state) {
    eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
    for (auto _ : state) {
        benchmark::DoNotOptimize(Screen::create());
        eng::AutoreleasePool::getInstance().drain();
    }
    eng::TextureCache::getInstance().removeAllTextures();
    eng::FontLibrary::getInstance().closeAll();
}

}  // namespace

BENCHMARK_TEMPLATE(BM_BuildScreen, StartupScene)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BuildScreen, StageSelectScene)->Unit(benchmark::kMicrosecond);
