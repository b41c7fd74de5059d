#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

// Resources come from the test data folder, and log lines are kept for checks.
class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedPaths_ = FileUtils::getInstance().getSearchPaths();
        FileUtils::getInstance().setSearchPaths({TEST_DATA_DIR});
        setLogSink([this](LogLevel, const std::string& line) { logs_.push_back(line); });
    }
    void TearDown() override {
        setLogSink(nullptr);
        FileUtils::getInstance().setSearchPaths(savedPaths_);
    }

    std::vector<std::string> logs_;

private:
    std::vector<std::string> savedPaths_;
};

}  // namespace eng
