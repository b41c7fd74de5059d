// One live frame of a busy stage: a fixed step (input, actions, updates, timers) and a
// software draw of 2,000 sprites, 200 of them moving by actions.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/HeadlessBackend.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace {

eng::Texture* tileTexture() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
    eng::Texture* texture = eng::TextureCache::getInstance().addSurface("bench/tile", surface);
    SDL_FreeSurface(surface);
    return texture;
}

// A scene of sprites (a grid a little wider than the screen, as a scrolled stage is), the
// first of them moving to and fro; runs it for one step.
void runBusyScene(int sprites, int moving) {
    eng::Texture* texture = tileTexture();
    eng::Scene* scene = eng::Scene::create();
    for (int i = 0; i < sprites; ++i) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
        sprite->setPosition(float(24 + (i % 50) * 20), float(24 + (i / 50) * 11 % 480));
        if (i < moving) {
            sprite->runAction(eng::RepeatForever::create(eng::Sequence::create({
                eng::MoveBy::create(0.5f, eng::Vec2(48, 0)),
                eng::MoveBy::create(0.5f, eng::Vec2(-48, 0)),
            })));
        }
        scene->addChild(sprite);
    }
    eng::Director::getInstance().runWithScene(scene);
    eng::Director::getInstance().step();
}

void endScene() {
    eng::Director::getInstance().end();
    eng::AutoreleasePool::getInstance().drain();
    eng::TextureCache::getInstance().removeAllTextures();
}

void BM_Frame(benchmark::State& state) {
    eng::HeadlessBackend backend;
    runBusyScene(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        eng::Director::getInstance().step();
        backend.drawFrame();
        backend.present();
    }
    state.counters["quads"] = double(backend.getRenderer().drawCalls());
    endScene();
}

// The same without drawing: what the engine itself costs a step.
void BM_StepOnly(benchmark::State& state) {
    eng::HeadlessBackend backend;
    runBusyScene(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) eng::Director::getInstance().step();
    endScene();
}

}  // namespace

BENCHMARK(BM_Frame)->Args({2000, 200})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepOnly)->Args({2000, 200})->Unit(benchmark::kMicrosecond);
