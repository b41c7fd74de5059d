/*
 * Runs small input scripts through the headless runner and compares the exit status, the trace
 * file and the captured output with what they should be. The fixture's launch hook starts a probe
 * scene, whose layer turns input and two timers into trace events at known frames. run() writes
 * the script into a temporary folder, plays it in one go or in pieces and hands back an Outcome.
 * The options and hooks keep their values between runs of the same test, so a test that runs
 * several scripts has to reset what it does not want to carry over.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/GameHooks.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "headless/HeadlessRunner.h"

namespace {

namespace fs = std::filesystem;

// Reports every input it gets, pings once at 0.5 s and ticks every second.
class ProbeLayer : public eng::Layer {
public:
    ENG_CREATE(ProbeLayer)

    void touchesBegan(const eng::TouchSet& touches) override {
        report("began", touches);
        // Goes to the log as well as the trace, so a script can also be tested on expecting a log
        // line by its text and level.
        ENG_LOG_INFO("touch began at %g,%g", touches[0]->getLocation().x, touches[0]->getLocation().y);
    }
    void touchesMoved(const eng::TouchSet& touches) override { report("moved", touches); }
    void touchesEnded(const eng::TouchSet& touches) override { report("ended", touches); }
    void touchesCancelled(const eng::TouchSet& touches) override { report("cancelled", touches); }
    void keyBackClicked() override { eng::Trace::getInstance().emit("back"); }

private:
    bool init() override {
        if (!Layer::init()) return false;
        // Input is asked for explicitly here; the touch and back key handlers above depend on
        // these two switches.
        setTouchEnabled(true);
        setKeypadEnabled(true);
        // At 60 frames a second the ping falls on frame 30 and the ticks on frames 60, 120 and so
        // on. Many expected lines below are built on these numbers.
        scheduleOnce(schedule_selector(ProbeLayer::ping), 0.5f);
        schedule(schedule_selector(ProbeLayer::tick), 1.0f);
        return true;
    }
    void ping(float) { eng::Trace::getInstance().emit("ping"); }
    void tick(float) { eng::Trace::getInstance().emit("tick"); }
    void report(const char* phase, const eng::TouchSet& touches) {
        // One event for each touch in the set, so two fingers in the same phase give two lines.
        for (eng::Touch* touch : touches) {
            eng::Trace::getInstance().emit("touch", {{"phase", phase},
                                                     {"x", double(touch->getLocation().x)},
                                                     {"y", double(touch->getLocation().y)}});
        }
    }
};

// Its class name is what the trace shows in the scene and dump events, so renaming it breaks the
// expected lines.
class ProbeScene : public eng::Scene {
public:
    ENG_CREATE(ProbeScene)

private:
    bool init() override {
        if (!Scene::init()) return false;
        addChild(ProbeLayer::create());
        return true;
    }
};

struct Outcome {
    // Stays -1 until a run has set its status, a value that no test expects.
    int status = -1;
    std::vector<std::string> trace;
    std::string out;
    std::string err;
};

class HeadlessRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("gullible-runner-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "store");
        options_.headless = true;
        options_.storeDir = (dir_ / "store").string();
        options_.tracePath = (dir_ / "trace.jsonl").string();
        // Stands in for the game's own start. It notes how often it is called and with which flag,
        // so tests can tell a run that was turned down before launching from one that failed
        // later.
        eng::GameHooks::getInstance().launch = [this](bool firstScene) {
            ++launches_;
            firstScenes_.push_back(firstScene);
            eng::Director::getInstance().runWithScene(ProbeScene::create());
        };
    }
    void TearDown() override {
        // The hooks are global and their lambdas point into this fixture, so they must be gone
        // before it is destroyed.
        eng::GameHooks::getInstance() = eng::GameHooks();
        eng::TouchDispatcher::getInstance().reset();
        fs::remove_all(dir_);
    }

    // The whole run in one go; with piece > 0, in pieces of that many steps at most, as the
    // browser's animation frames run it.
    Outcome run(const std::string& script, long long piece = 0) {
        // An empty script leaves scriptPath as it is. After an earlier run with a script, the
        // caller has to clear the path itself.
        if (!script.empty()) {
            options_.scriptPath = (dir_ / "s.txt").string();
            std::ofstream(options_.scriptPath) << script;
        }
        // A run that stops before writing its trace must give an empty one, not the lines of the
        // run before.
        fs::remove(options_.tracePath);
        Outcome outcome;
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        if (piece == 0) {
            outcome.status = runHeadless(options_);
        } else {
            HeadlessRunner runner(options_);
            // finish() is called only after a successful start(). A failed start gets its own
            // status, as the single call in the other branch would report it.
            if (runner.start()) {
                // advance() takes at most that many steps and returns true once the run is over,
                // so the loop body has nothing to do.
                while (!runner.advance(piece)) {
                }
                outcome.status = runner.finish();
            } else {
                outcome.status = HeadlessRunner::kExitNotStarted;
            }
        }
        // Both ways of running come through here, so the capture started above is ended whatever
        // the outcome. A runner driven in pieces is already destroyed by now, before its trace is
        // read.
        outcome.out = ::testing::internal::GetCapturedStdout();
        outcome.err = ::testing::internal::GetCapturedStderr();
        std::ifstream trace(options_.tracePath);
        for (std::string line; std::getline(trace, line);) outcome.trace.push_back(line);
        return outcome;
    }

    // Compares whole lines, so time, frame number and field order have to match as well.
    static bool has(const Outcome& outcome, const std::string& line) {
        for (const auto& l : outcome.trace) {
            if (l == line) return true;
        }
        return false;
    }

    fs::path dir_;
    CommandLine options_;
    int launches_ = 0;
    std::vector<bool> firstScenes_;
};

TEST_F(HeadlessRunnerTest, ScriptDrivesInputAndTheTraceRecordsItFrameByFrame) {
    // The tap holds for one frame and 0.05 s adds three, so the next input lands in frame 5.
    // Another 0.1 s is six frames, which puts the move, the release and the back key in frame 11.
    // The ping then ends the waiting at frame 30.
    const Outcome outcome =
        run("#! --lang en\n"
            "tap 400 240\n"
            "wait 0.05\n"
            "press fn-top\n"
            "down 7 10 20\n"
            "wait 0.1   # six frames\n"
            "move 7 30 40\n"
            "release fn-top\n"
            "key back\n"
            "expect ping within 1\n"
            "dump\n"
            "expect touch phase=began x=718 y=430\n"
            "expect log \"text=touch began at 10,20\" level=info\n"
            "expect back\n"
            "expect-not touch phase=cancelled\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    ASSERT_FALSE(outcome.trace.empty());
    // The scene is announced in frame 0, before the first step.
    EXPECT_EQ(outcome.trace[0], R"({"t":0.000,"frame":0,"ev":"scene","name":"ProbeScene"})");
    // A tap is down in one frame and up in the next.
    EXPECT_TRUE(has(outcome, R"({"t":0.017,"frame":1,"ev":"touch","phase":"began","x":400,"y":240})"));
    EXPECT_TRUE(
        has(outcome, R"({"t":0.017,"frame":1,"ev":"log","level":"info","text":"touch began at 400,240"})"));
    EXPECT_TRUE(has(outcome, R"({"t":0.033,"frame":2,"ev":"touch","phase":"ended","x":400,"y":240})"));
    // A named button is pressed as an ordinary touch at its place on the screen, and its release
    // below ends at that same place.
    EXPECT_TRUE(has(outcome, R"({"t":0.083,"frame":5,"ev":"touch","phase":"began","x":718,"y":430})"));
    EXPECT_TRUE(has(outcome, R"({"t":0.183,"frame":11,"ev":"touch","phase":"moved","x":30,"y":40})"));
    EXPECT_TRUE(has(outcome, R"({"t":0.183,"frame":11,"ev":"touch","phase":"ended","x":718,"y":430})"));
    EXPECT_TRUE(has(outcome, R"({"t":0.183,"frame":11,"ev":"back"})"));
    // "expect ... within" stops waiting in the frame the event comes.
    const std::string dump = R"({"t":0.500,"frame":30,"ev":"dump","scene":"ProbeScene"})";
    // The expectations after the dump look back over events already seen. They take no frames and,
    // when they hold, add no lines, so the dump stays last.
    EXPECT_EQ(outcome.trace.back(), dump);
    EXPECT_EQ(outcome.out, dump + "\n");
    EXPECT_EQ(launches_, 1);
    EXPECT_EQ(firstScenes_, std::vector<bool>{true});
}

TEST_F(HeadlessRunnerTest, FailuresNameTheLineAndStopTheRun) {
    const struct {
        const char* script;
        int status;
        const char* message;
        int launches;
    } cases[] = {
        {"expect ping within 0.4\nkey back\n", 1, "s.txt:1: expected ping within 0.4 s, not seen\n", 1},
        {"wait 1\nexpect-not ping\nkey back\n", 1, "s.txt:2: did not expect ping, but it was seen\n", 1},
        {"expect tick\nkey back\n", 1, "s.txt:1: expected tick, not seen\n", 1},
        {"place 10 20\nkey back\n", 1, "s.txt:1: place needs a running stage\n", 1},
        {"shot /nonexistent-folder/a.png\nkey back\n", 1,
         "s.txt:1: screenshot /nonexistent-folder/a.png not written\n", 1},
        {"key back\nwait 1\nfly away\n", 2, "s.txt:3: unknown command \"fly\"\n", 0},
    };
    for (const auto& c : cases) {
        launches_ = 0;
        const Outcome outcome = run(c.script);
        EXPECT_EQ(outcome.status, c.status) << c.script;
        // Cuts the five characters of "s.txt" off the path and keeps the folder with its slash,
        // because the messages in the table begin with the file name.
        const std::string where = options_.scriptPath.substr(0, options_.scriptPath.size() - 5);
        EXPECT_NE(outcome.err.find(where + c.message), std::string::npos) << outcome.err;
        EXPECT_EQ(launches_, c.launches) << c.script;
        // Each script holds a back key that must not be played, so a "back" line would show that
        // the run went on past the failure or began in spite of it.
        for (const auto& line : outcome.trace)
            EXPECT_EQ(line.find("\"back\""), std::string::npos) << c.script;
        if (c.status == 1) {
            ASSERT_FALSE(outcome.trace.empty());
            EXPECT_NE(outcome.trace.back().find(R"("ev":"log","level":"error")"), std::string::npos)
                << "the trace ends with the reason";
        } else {
            EXPECT_TRUE(outcome.trace.empty()) << "a rejected script runs nothing";
        }
    }
}

TEST_F(HeadlessRunnerTest, AMarkHidesEarlierEventsFromLaterExpectations) {
    // The ping comes once, at 0.5 s, so a mark at 0.6 s hides it for good and even waiting another
    // second does not help. The tick at 1.0 s is 0.4 s after the mark and so within the 0.5 s
    // allowed. A mark at the very start hides nothing.
    const struct {
        const char* script;
        int status;
    } cases[] = {
        {"wait 0.6\nmark\nexpect-not ping\nexpect tick within 0.5\n", 0},
        {"wait 0.6\nmark\nexpect ping\n", 1},
        {"wait 0.6\nmark\nexpect ping within 1\n", 1},
        // A check placed before the mark still saw everything.
        {"wait 0.6\nexpect ping\nmark\nwait 0.5\nexpect tick\nexpect-not ping\n", 0},
        {"mark\nwait 0.6\nexpect ping\n", 0},
    };
    for (const auto& c : cases) {
        const Outcome outcome = run(c.script);
        EXPECT_EQ(outcome.status, c.status) << c.script << outcome.err;
    }
}

TEST_F(HeadlessRunnerTest, AProfiledRunReportsTheEnteringFrameApartFromTheRest) {
    options_.profile = true;
    // Half a second is 30 frames: the one that enters the scene and 29 others, which the report
    // has to count apart.
    const Outcome outcome = run("wait 0.5\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The measured times differ from run to run, so the checks look at the form of the report and
    // at the frame counts. The report goes to the error output and leaves the standard output to
    // dumps.
    EXPECT_TRUE(
        std::regex_search(outcome.err, std::regex("profile: first frame drawn [0-9.]+ ms after the start\n")))
        << outcome.err;
    // The first of the 30 frames is the one that shows the scene first.
    EXPECT_TRUE(std::regex_search(outcome.err, std::regex("profile: ProbeScene +1 +[0-9.]+ +[0-9.]+ +29 ")))
        << outcome.err;
    EXPECT_TRUE(std::regex_search(outcome.err, std::regex("profile: peak memory [0-9.]+ MB"))) << outcome.err;
    EXPECT_EQ(outcome.out, "") << "a report is no dump";
}

TEST_F(HeadlessRunnerTest, SecondsRunOnAfterTheScriptToThatGameTime) {
    const struct {
        const char* script;
        double seconds;
        const char* last;
    } cases[] = {
        {"", 2.0, R"({"t":2.000,"frame":120,"ev":"tick"})"},
        {"", 1.99, R"({"t":1.000,"frame":60,"ev":"tick"})"},
        {"wait 0.5\n", 1.0, R"({"t":1.000,"frame":60,"ev":"tick"})"},
        {"wait 2.1\n", 1.0, R"({"t":2.000,"frame":120,"ev":"tick"})"},
    };
    for (const auto& c : cases) {
        // run() leaves the path alone for an empty script, so it is cleared here to keep such a
        // case from playing an older file.
        options_.scriptPath.clear();
        options_.seconds = c.seconds;
        const Outcome outcome = run(c.script);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        ASSERT_FALSE(outcome.trace.empty());
        EXPECT_EQ(outcome.trace.back(), c.last) << c.script << " " << c.seconds;
    }
}

TEST_F(HeadlessRunnerTest, ARunInPiecesIsTheSameRunAsInOneGo) {
    const char* const scripts[] = {
        "tap 400 240\nwait 0.05\nexpect ping within 1\ndump\nwait 1.3\nexpect tick\n",
        // Fails at its expectation, after waiting the whole second for it.
        "wait 0.2\nexpect back within 1\nwait 1\n",
        "expect-not ping\nwait 0.6\nexpect-not ping\n",
    };
    // Longer than the scripts need, so a run that does not fail also has to go on for the same
    // time after its script in every way of cutting it.
    options_.seconds = 2.5;
    for (const char* script : scripts) {
        const Outcome whole = run(script);
        ASSERT_FALSE(whole.trace.empty()) << script;
        // One step at a time is the finest cut. Seven does not divide the 150 frames of 2.5 s, so
        // pieces end in the middle of waits, and 1000 holds the whole run in a single piece.
        for (long long piece : {1LL, 7LL, 1000LL}) {
            const Outcome pieces = run(script, piece);
            EXPECT_EQ(pieces.status, whole.status) << script << " in pieces of " << piece;
            EXPECT_EQ(pieces.trace, whole.trace) << script << " in pieces of " << piece;
            EXPECT_EQ(pieces.out, whole.out) << script << " in pieces of " << piece;
        }
    }
}

TEST_F(HeadlessRunnerTest, GameHooksPlaceTheHeroAndOpenTheStage) {
    std::vector<eng::Vec2> places;
    std::vector<std::pair<int, int>> stages;
    eng::GameHooks::getInstance().placeHero = [&](const eng::Vec2& at) {
        places.push_back(at);
        // Returning true tells the runner that the hero was placed; the script then goes on and
        // the run ends with status 0.
        return true;
    };
    eng::GameHooks::getInstance().openStage = [&](int world, int stage) {
        stages.emplace_back(world, stage);
        return true;
    };
    options_.stageWorld = 2;
    options_.stageNumber = 5;
    // A fraction and a negative number show that both reach the hook unrounded and with their
    // sign.
    EXPECT_EQ(run("place 1200.5 -48\n").status, 0);
    EXPECT_EQ(places, std::vector<eng::Vec2>{eng::Vec2(1200.5f, -48)});
    EXPECT_EQ(stages, (std::vector<std::pair<int, int>>{{2, 5}}));
    // Nothing of the first scene is built for a stage that takes its place at once.
    EXPECT_EQ(firstScenes_, std::vector<bool>{false});

    // The options still ask for stage 2-5, but now there is nothing to open it with, so the run
    // must fail instead of starting somewhere else.
    eng::GameHooks::getInstance().openStage = nullptr;
    const Outcome unrouted = run("");
    EXPECT_EQ(unrouted.status, 2);
    EXPECT_NE(unrouted.err.find("stage 2-5 could not be opened"), std::string::npos);
}

TEST_F(HeadlessRunnerTest, ShotWritesAPngRelativeToTheWorkingDirectory) {
    const fs::path before = fs::current_path();
    fs::current_path(dir_);
    const Outcome outcome = run("wait 0.1\nshot frame.png\n");
    // The working directory belongs to the whole process, so it is put back before any check can
    // end the test early.
    fs::current_path(before);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    std::ifstream png(dir_ / "frame.png", std::ios::binary);
    // Starts as zeros, so a file that is missing or too short cannot match. The four bytes
    // compared are the start of the signature that opens a PNG file.
    char signature[4] = {};
    png.read(signature, 4);
    EXPECT_EQ(std::string(signature, 4), "\x89PNG");
}

TEST_F(HeadlessRunnerTest, RunsThatCannotStartSaySoWithStatusTwo) {
    // The folder in this path does not exist, so the trace cannot be opened, and the run has to
    // stop before the launch hook is called.
    options_.tracePath = (dir_ / "no-such-folder" / "trace.jsonl").string();
    const Outcome unwritable = run("wait 1\n");
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_NE(unwritable.err.find("cannot write the trace"), std::string::npos);
    EXPECT_EQ(launches_, 0);
}

TEST_F(HeadlessRunnerTest, WithoutALaunchHookTheSmokeSceneRuns) {
    eng::GameHooks::getInstance().launch = nullptr;
    const Outcome outcome = run("tap 400 230\nwait 0.1\ndump\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    ASSERT_FALSE(outcome.trace.empty());
    EXPECT_EQ(outcome.trace.front(), R"({"t":0.000,"frame":0,"ev":"scene","name":"SmokeScene"})");
    // The tap takes one frame and 0.1 s six more, so the dump comes at frame 7, which is 7/60 =
    // 0.117 s.
    EXPECT_EQ(outcome.trace.back(), R"({"t":0.117,"frame":7,"ev":"dump","scene":"SmokeScene"})");
}

}  // namespace
