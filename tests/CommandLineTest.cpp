/*
 * Checks how CommandLine::parse reads arguments: which options it fills in, which lists it
 * refuses, and some of the messages it gives. The tests pass their lists through one helper and
 * look at the optional that comes back. One test also writes a small script to the temporary
 * folder, because it needs two paths that lead to the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "desktop/CommandLine.h"

namespace {

// Puts a program name in front, where argv[0] stands, so the tests list only the real arguments.
// args is taken by value so that it can be changed here.
std::optional<CommandLine> parseArgs(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "gullible");
    return CommandLine::parse(int(args.size()), args.data(), error);
}

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    auto options =
        parseArgs({"--headless", "--smoke", "--store", "/tmp/s", "--lang", "zh", "--stage", "4-6", "--script",
                   "a.txt", "--trace", "t.jsonl", "--seconds", "2.5", "--profile", "--verbose"},
                  error);
    // ASSERT rather than EXPECT, because the lines below dereference the optional.
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_TRUE(options->smoke);
    EXPECT_EQ(options->storeDir, "/tmp/s");
    EXPECT_EQ(options->language, "zh");
    EXPECT_TRUE(options->hasStage());
    // 4-6 is the upper corner of the range: 5-1 and 1-7 are refused further down.
    EXPECT_EQ(options->stageWorld, 4);
    EXPECT_EQ(options->stageNumber, 6);
    EXPECT_EQ(options->scriptPath, "a.txt");
    EXPECT_EQ(options->tracePath, "t.jsonl");
    // value_or(-1) makes a missing value fail the comparison instead of reading an empty optional.
    EXPECT_DOUBLE_EQ(options->seconds.value_or(-1), 2.5);
    EXPECT_TRUE(options->profile);
    EXPECT_TRUE(options->verbose);
}

// fullscreen has three states, and unset must stay distinct from false. Repeating one option is
// fine; giving both is refused below.
TEST(CommandLine, FullscreenOrWindow) {
    const std::pair<std::vector<const char*>, std::optional<bool>> cases[] = {
        {{}, std::nullopt},
        {{"--fullscreen"}, true},
        {{"--window"}, false},
        {{"--window", "--window"}, false},
    };
    for (const auto& [args, fullscreen] : cases) {
        std::string error;
        auto options = parseArgs(args, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->fullscreen, fullscreen);
    }
}

TEST(CommandLine, ScreenInPlaceOfAStage) {
    std::string error;
    auto options = parseArgs({"--headless", "--screen", "ending"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->screen, "ending");
    EXPECT_FALSE(options->hasStage());
}

TEST(CommandLine, DefaultsWhenEmpty) {
    std::string error;
    auto options = parseArgs({}, error);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->headless);
    EXPECT_FALSE(options->hasStage());
    // Tests that the optional is empty, which is not the same as a run of 0 seconds.
    EXPECT_FALSE(options->seconds);
    EXPECT_TRUE(options->storeDir.empty());
    EXPECT_TRUE(options->screen.empty());
}

TEST(CommandLine, RefusesBadArguments) {
    // Each row is refused as a whole. "nan" matters because it compares false with both limits, so
    // a plain range test would let it pass. At 60 steps a second, 1.6e17 seconds would be 9.6e18
    // steps, more than a signed 64-bit integer can hold.
    const std::vector<std::vector<const char*>> cases = {
        {"--stage", "5-1"},
        {"--stage", "1-7"},
        {"--stage", "0-1"},
        {"--stage", "1-1x"},
        {"--stage", "11"},
        {"--stage", "-1-1"},
        {"--lang", "fr"},
        {"--seconds", "-1"},
        {"--seconds", "x"},
        {"--seconds", "nan"},
        {"--seconds", "86400.5"},
        {"--seconds", "1e16"},
        {"--seconds", "1.6e17"},
        {"--script", "a.txt", "--trace", "a.txt"},
        {"--store"},
        {"--store", ""},
        {"--script"},
        {"--frobnicate"},
        {"--headless", "extra"},
        {"--map"},
        {"--map", ""},
        {"--stage", "1-"},
        {"--screen"},
        {"--screen", ""},
        {"--stage", "1-1", "--screen", "ending"},
        {"--fullscreen", "--window"},
        {"--headless", "--fullscreen"},
        {"--window", "--headless"},
    };
    for (const auto& args : cases) {
        std::string error;
        EXPECT_FALSE(parseArgs(args, error)) << args[0];
        // A refusal must also explain itself, so a false result with an empty message fails.
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

// The limit itself is accepted, while 86400.5 is refused above.
TEST(CommandLine, ADayIsTheLongestRun) {
    std::string error;
    auto options = parseArgs({"--seconds", "86400"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_DOUBLE_EQ(options->seconds.value_or(-1), 86400);
    EXPECT_FALSE(parseArgs({"--seconds", "1e16"}, error));
    EXPECT_EQ(error, "--seconds takes a number of seconds from 0 to 86400, not \"1e16\"");
}

TEST(CommandLine, TheTraceNeverOverwritesTheScript) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gullible-cli-same-file";
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "s.txt").string();
    // The temporary stream closes at the end of this statement, so the file exists in full before
    // parse is called.
    std::ofstream(script) << "wait 1\n";
    // The extra "." makes the text differ while the file stays the same, so comparing the two
    // strings would not be enough.
    const std::string sameByAnotherName = (dir / "." / "s.txt").string();
    std::string error;
    EXPECT_FALSE(parseArgs({"--script", script.c_str(), "--trace", sameByAnotherName.c_str()}, error));
    EXPECT_EQ(error, "--trace names the script itself, which writing the trace would destroy");
    // This file does not exist yet, which must not count as an error.
    const std::string other = (dir / "t.jsonl").string();
    EXPECT_TRUE(parseArgs({"--script", script.c_str(), "--trace", other.c_str()}, error)) << error;
    std::filesystem::remove_all(dir);
}

// A relative map is joined to the script's folder and an absolute one is kept. With no script, or
// one named without a folder, the map stays as given. The ".." is expected to remain in the joined
// path.
TEST(CommandLine, AMapIsFoundFromTheScriptsFolder) {
    const struct {
        const char* map;
        const char* script;
        const char* path;
    } cases[] = {
        {"../data/flat.tmx", "/src/tests/scenarios/death.txt", "/src/tests/scenarios/../data/flat.tmx"},
        {"/maps/flat.tmx", "/src/death.txt", "/maps/flat.tmx"},
        {"flat.tmx", "", "flat.tmx"},
        {"flat.tmx", "death.txt", "flat.tmx"},
    };
    for (const auto& c : cases) {
        std::string error;
        // An empty script in the table means that --script is left out altogether.
        auto options = c.script[0] ? parseArgs({"--map", c.map, "--script", c.script}, error)
                                   : parseArgs({"--map", c.map}, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->mapPath(), c.path) << c.map << " with " << c.script;
    }
}

}  // namespace
