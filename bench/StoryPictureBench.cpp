// The cutscene swaps a full-screen story picture in the middle of a frame, read from disk the
// first time it is shown: this is what that frame pays on top of its usual work.

#include <benchmark/benchmark.h>

#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace {

void BM_StoryPictureSwap(benchmark::State& state) {
    eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
    eng::Sprite* background = eng::Sprite::create("StageCG_bkg1.png");
    background->retain();
    for (auto _ : state) {
        state.PauseTiming();
        eng::TextureCache::getInstance().removeAllTextures();
        state.ResumeTiming();
        benchmark::DoNotOptimize(background->initWithFile("StageCG_bkg2.png"));
    }
    background->release();
    eng::TextureCache::getInstance().removeAllTextures();
}

}  // namespace

BENCHMARK(BM_StoryPictureSwap)->Unit(benchmark::kMillisecond);
