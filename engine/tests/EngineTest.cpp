/*
 * Brings the shared engine singletons back to an empty state around each test and offers helpers
 * to run scenes, steps and taps.
 */
#include "EngineTest.h"

#include "engine/Director.h"
#include "engine/Touch.h"

namespace eng {

// The pool is drained last, so it also frees what the Director and the dispatcher have just let
// go.
void EngineTest::resetEngine() {
    Director::getInstance().end();
    TouchDispatcher::getInstance().reset();
    AutoreleasePool::getInstance().drain();
}

void EngineTest::SetUp() {
    resetEngine();
    // Counted after the reset, so leftovers from before do not hide or fake a leak.
    nodesAtStart_ = Node::liveCount();
}

void EngineTest::TearDown() {
    resetEngine();
    EXPECT_EQ(Node::liveCount(), nodesAtStart_) << "nodes leaked";
}

Scene* EngineTest::runScene() {
    Scene* scene = Scene::create();
    Director::getInstance().runWithScene(scene);
    return scene;
}

void EngineTest::steps(int n) {
    for (int i = 0; i < n; ++i) Director::getInstance().step();
}

void EngineTest::queueTap(int sourceId, const Vec2& location) {
    TouchDispatcher::getInstance().queueBegan(sourceId, location);
    TouchDispatcher::getInstance().queueEnded(sourceId, location);
}

}  // namespace eng
