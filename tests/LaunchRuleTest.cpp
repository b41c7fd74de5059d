// Two launches of the whole game on one store, as a fresh install sees them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppDelegate.h"
#include "engine/GameHooks.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "headless/HeadlessRunner.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, which outlives a single launch: the store written by one call of
// launch() is what the next one reads.
class LaunchRuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("gullible-launch-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left, since a leftover store
        // would make the first launch look like a later one.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "store");
        AppDelegate::installHooks();
    }
    void TearDown() override {
        // The hooks and the touch dispatcher are shared by the whole process, so they are reset
        // for the tests that follow.
        eng::GameHooks::getInstance() = eng::GameHooks();
        eng::TouchDispatcher::getInstance().reset();
        fs::remove_all(dir_);
    }

    // One launch of a second of game time; the trace it wrote.
    std::string launch() {
        CommandLine options;
        options.headless = true;
        options.storeDir = (dir_ / "store").string();
        options.language = "en";
        options.tracePath = (dir_ / "trace.jsonl").string();
        options.seconds = 1;
        ::testing::internal::CaptureStderr();
        // An EXPECT rather than an ASSERT, which cannot be used in a function that returns a
        // value.
        EXPECT_EQ(runHeadless(options), HeadlessRunner::kExitPassed);
        ::testing::internal::GetCapturedStderr();
        std::ifstream in(options.tracePath);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Plain text search, so the texts looked for depend on the field order and spacing of the
    // trace lines.
    static bool has(const std::string& trace, const std::string& text) {
        return trace.find(text) != std::string::npos;
    }

    fs::path dir_;
};

TEST_F(LaunchRuleTest, TheCutsceneOnlyOnTheFirstLaunch) {
    const std::string first = launch();
    EXPECT_TRUE(has(first, R"("ev":"scene","name":"StageStartupCGScene")"));
    EXPECT_FALSE(has(first, R"("ev":"scene","name":"StartupScene")"));
    EXPECT_TRUE(has(first, R"("ev":"store","key":"Launch_Count","value":1)"));

    const std::string second = launch();
    EXPECT_TRUE(has(second, R"("ev":"scene","name":"StartupScene")"));
    // Looks for the bare scene name, so no mention of the cutscene may remain. Both launches use
    // one trace path, so this also needs the second launch to replace the first trace, not add to
    // it.
    EXPECT_FALSE(has(second, "StageStartupCGScene"));
    EXPECT_TRUE(has(second, R"("ev":"store","key":"Launch_Count","value":2)"));
}

}  // namespace
