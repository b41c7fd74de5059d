#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Touch.h"

namespace {

using namespace eng;

// A busy prop: a per-frame update, a repeating timer and a back-and-forth move.
class Busy : public Node {
public:
    ENG_CREATE(Busy)
    void update(float dt) override { work += dt; }
    void tick(float elapsed) { work += elapsed; }
    void start() {
        scheduleUpdate();
        schedule(schedule_selector(Busy::tick), 0.1f);
        runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(0.5f, Vec2(24, 0)), MoveBy::create(0.5f, Vec2(-24, 0))})));
    }
    double work = 0;
};

Scene* busyScene(int count) {
    Scene* scene = Scene::create();
    Director::getInstance().runWithScene(scene);
    for (int i = 0; i < count; ++i) {
        Busy* busy = Busy::create();
        scene->addChild(busy, i % 7);
        busy->start();
    }
    return scene;
}

void endScene() {
    Director::getInstance().end();
    AutoreleasePool::getInstance().drain();
}

// One director step with count busy nodes, and a finger on the screen.
void BM_StepWithBusyNodes(benchmark::State& state) {
    busyScene(int(state.range(0)));
    TouchDispatcher::getInstance().queueBegan(1, Vec2(50, 48));
    Director::getInstance().step();
    for (auto _ : state) {
        TouchDispatcher::getInstance().queueMoved(1, Vec2(52, 48));
        Director::getInstance().step();
    }
    TouchDispatcher::getInstance().reset();
    endScene();
}
BENCHMARK(BM_StepWithBusyNodes)->Arg(100)->Arg(1000);

// Removing a tile map of 4000 plain tiles from a stage where 200 busy nodes run.
void BM_RemoveLargeMap(benchmark::State& state) {
    Scene* scene = busyScene(200);
    for (auto _ : state) {
        state.PauseTiming();
        Node* map = Node::create();
        for (int i = 0; i < 4000; ++i) map->addChild(Node::create());
        scene->addChild(map, -6);
        AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
        scene->removeChild(map);
    }
    endScene();
}
BENCHMARK(BM_RemoveLargeMap);

}  // namespace
