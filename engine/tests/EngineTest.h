#pragma once

#include <gtest/gtest.h>

#include "engine/Scene.h"

namespace eng {

// Base fixture for engine tests: every test starts and ends with no running scene, no
// timers, actions or touch listeners, and an empty pool, and must not leak nodes.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new scene, running (entered) at once.
    Scene* runScene();
    // Adds node to a new running scene; returns it.
    template <class T>
    T* runInScene(T* node) {
        runScene()->addChild(node);
        return node;
    }
    // Runs n director steps.
    static void steps(int n);
    // Queues a press and a release at location, delivered by the next step.
    static void queueTap(int sourceId, const Vec2& location);

    static void resetEngine();

private:
    size_t nodesAtStart_ = 0;
};

}  // namespace eng
