#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/FrameProfile.h"
#include "engine/DesktopInput.h"
#include "engine/Trace.h"
#include "headless/ScriptParser.h"

namespace eng {
class HeadlessBackend;
}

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

    explicit HeadlessRunner(const CommandLine& options);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // The whole run, once; returns the exit status.
    int run();

private:
    bool setUp();
    void tearDown();
    // Writes the script's store commands and flushes, before the launch reads the store.
    bool seedStore();
    // Runs one command; false when it failed the run (the message is already out).
    bool execute(const ScriptCommand& command);
    void stepFrames(long long steps);
    bool hasSeen(const EventPattern& pattern) const;
    // Steps until the event is seen or steps have run; whether it was seen.
    bool awaitEvent(const EventPattern& pattern, long long steps);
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
    std::unique_ptr<eng::HeadlessBackend> backend_;
    // Only with --profile.
    std::unique_ptr<FrameProfile> profile_;
    std::vector<std::pair<std::string, eng::TraceFields>> seen_;
    // Events before this index were seen before the last "mark": expectations ignore them.
    size_t markedEvents_ = 0;
    int observerId_ = 0;
    int dumpProviderId_ = 0;
    bool loggingToTrace_ = false;
};
