#pragma once

#include <gtest/gtest.h>

#include "TempStore.h"
#include "app/GameConfig.h"
#include "app/JavaPlatform.h"

// A test with its own store, a fresh GameConfig and `host` receiving every host task.
template <typename Host>
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameConfig::destroy();
        JavaPlatform::setHost(&host);
    }
    void TearDown() override {
        JavaPlatform::setHost(nullptr);
        GameConfig::destroy();
    }

    TempStore store;
    Host host;
};
