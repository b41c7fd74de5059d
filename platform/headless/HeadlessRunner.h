#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/FrameProfile.h"
#include "engine/DesktopInput.h"
#include "engine/DisplayBackend.h"
#include "engine/Trace.h"
#include "headless/ScriptParser.h"

// Runs the game without a window or sound device: the same start as the window (GameSession),
// then the script's commands, stepping the director 1/60 s per frame back to back. Same input,
// same trace, every run. Only "dump" lines go to stdout; messages go to stderr.
//
// Exit status: 0 when the script ran to its end and every expectation held; 1 when a command
// failed (its line is named); 2 when the run could not start (bad script, unwritable trace,
// no renderer, a stage that cannot be opened).
int runHeadless(const CommandLine& options);

class HeadlessRunner {
public:
    static constexpr int kExitPassed = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitNotStarted = 2;

    // Draws on display when one is given (the browser's canvas), else offscreen.
    explicit HeadlessRunner(const CommandLine& options,
                            std::unique_ptr<eng::DisplayBackend> display = nullptr);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // The whole run, once; returns the exit status.
    int run();

    // The same run in pieces, for a caller that owns the frame loop (the browser's animation
    // frames): start(), then advance() until it says the run has ended, then finish().
    // Where trace lines go when there is no --trace file; set before start().
    void setTraceSink(std::function<void(const std::string&)> sink) { traceSink_ = std::move(sink); }
    // Reads the script, sets up and launches the game; false (said on stderr) when the run could
    // not start.
    bool start();
    // Runs the script on until at most maxSteps more game steps have run; true once it has ended.
    bool advance(long long maxSteps);
    // Ends the run; returns its exit status.
    int finish();
    // Shows the frame as it is now (a window's or canvas' display).
    void drawFrame();

private:
    bool setUp();
    void tearDown();
    // Writes the script's store commands and flushes, before the launch reads the store.
    bool seedStore();
    // Starts one command: runs it if it takes no time, or sets the steps it waits for. False
    // when it failed the run (the message is already out).
    bool begin(const ScriptCommand& command);
    // Ends a command once its steps have run; false when it failed the run.
    bool complete(const ScriptCommand& command);
    // Runs one command that takes no game time; false when it failed the run.
    bool execute(const ScriptCommand& command);
    // One game step, unless the loop is stopped (the game is in the background).
    void stepFrame();
    bool hasSeen(const EventPattern& pattern, size_t from) const;
    bool saveShot(const std::string& file);
    bool fail(const ScriptCommand& command, const std::string& message) const;
    // Presses a key or gamepad button through the window's own input mapping; it is let go
    // after holdSteps steps, while the script goes on.
    void pressInput(const ScriptCommand& command);
    // Lets go of what is due after a step.
    void releaseDueInputs();

    // key and pad go through the same mapping (and rebinding) as the window.
    eng::DesktopInput input_;
    struct PendingRelease {
        unsigned long long frame;
        ScriptCommand::Kind kind;
        int code;
    };
    std::vector<PendingRelease> pendingReleases_;
    const CommandLine& options_;
    std::vector<ScriptCommand> commands_;
    std::ofstream traceFile_;
    std::function<void(const std::string&)> traceSink_;
    std::unique_ptr<eng::DisplayBackend> backend_;
    // Only with --profile.
    std::unique_ptr<FrameProfile> profile_;
    std::vector<std::pair<std::string, eng::TraceFields>> seen_;
    // Events before this index were seen before the last "mark": expectations ignore them.
    size_t markedEvents_ = 0;
    int observerId_ = 0;
    int dumpProviderId_ = 0;
    bool loggingToTrace_ = false;

    // Where the run is: the next command, whether it has begun and how many steps it still
    // waits; after the last command, the steps --seconds still asks for.
    size_t next_ = 0;
    bool begun_ = false;
    long long stepsLeft_ = 0;
    // The expectation being waited for, and whether it has been met.
    const EventPattern* awaited_ = nullptr;
    bool met_ = false;
    bool ended_ = false;
    int status_ = kExitPassed;
};
