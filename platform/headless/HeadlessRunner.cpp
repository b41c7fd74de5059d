/*
 * Plays a script against the game with no real-time pacing. Each command passes through begin, a
 * number of game steps and complete; commands that take no time run inside begin with zero steps.
 * Trace events are collected in one growing list, which expectations search from the last mark
 * onwards. The position in the script lives in members, so advance can stop in the middle of a
 * command and pick it up again on the next call. Set-up hooks this object into global singletons,
 * and tear-down must unhook it before it dies.
 */
#include "headless/HeadlessRunner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "desktop/GameSession.h"
#include "desktop/SceneName.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/GameHooks.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/PadSpots.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"

namespace {

// Input sources of the runner's touches, apart from each other: script ids, pad buttons, taps.
constexpr int kScriptTouchSource = 1000;
// Adding the button's number gives each button its own source, so several can be held at once and
// a release finds the touch its press began.
constexpr int kPadSource = 2000;
constexpr int kTapSource = 3000;

int padSource(eng::PadButton button) {
    return kPadSource + static_cast<int>(button);
}

}  // namespace

int runHeadless(const CommandLine& options) {
    return HeadlessRunner(options).run();
}

HeadlessRunner::HeadlessRunner(const CommandLine& options, std::unique_ptr<eng::DisplayBackend> display)
    : options_(options), backend_(std::move(display)) {
    if (options_.profile) profile_ = std::make_unique<FrameProfile>();
}

HeadlessRunner::~HeadlessRunner() {
    tearDown();
}

int HeadlessRunner::run() {
    if (!start()) return kExitNotStarted;
    // With a practically unlimited budget advance returns only at the end of the run; the loop is
    // the same one a frame-owning caller would write.
    while (!advance(std::numeric_limits<long long>::max())) {
    }
    return finish();
}

bool HeadlessRunner::start() {
    if (!options_.scriptPath.empty()) {
        std::string error;
        if (!ScriptParser::parseFile(options_.scriptPath, commands_, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
    }
    // Each part needs the one before: set-up chooses the store's folder, seeding writes into it,
    // and the launch may then read it. The first failure skips the rest.
    return setUp() && seedStore() && GameSession::launch(options_);
}

// A wait of 100 steps with maxSteps = 60 runs 60 and returns false with 40 left; the next call
// skips begin, since begun_ is still set, runs the 40 and goes on to the next command.
bool HeadlessRunner::advance(long long maxSteps) {
    while (!ended_) {
        const bool inScript = next_ < commands_.size();
        if (!begun_) {
            begun_ = true;
            if (inScript && !begin(commands_[next_])) {
                ended_ = true;
                status_ = kExitFailed;
                break;
            }
            // The --seconds total covers the whole run, script included: with 600 steps asked for
            // and 240 frames already counted, 360 remain. A script that ran longer leaves zero,
            // not a negative number. Without the option no steps remain and the run ends here.
            if (!inScript && options_.seconds && !GameSession::isExitRequested()) {
                const long long total = ScriptParser::secondsToSteps(*options_.seconds);
                const auto done = static_cast<long long>(eng::Director::getInstance().getFrameCount());
                stepsLeft_ = std::max(0LL, total - done);
            }
        }
        // Stops early once the awaited event comes or the game ended itself (no frame runs then).
        while (stepsLeft_ > 0 && maxSteps > 0 && !met_ && !GameSession::isExitRequested()) {
            // Only events added by this step are searched, because begin and the earlier steps
            // have already checked the older ones.
            const size_t before = seen_.size();
            stepFrame();
            --stepsLeft_;
            --maxSteps;
            if (awaited_ && hasSeen(*awaited_, before)) met_ = true;
        }
        // An early end drops the unused steps; otherwise the next line would take this for a spent
        // budget and return with the command unfinished.
        if (met_ || GameSession::isExitRequested()) stepsLeft_ = 0;
        if (stepsLeft_ > 0) return false;
        begun_ = false;
        if (!inScript) {
            ended_ = true;
            break;
        }
        // Reached once the command's steps are used up or cut short. next_ moves on only after
        // success, so a failure leaves it at the failing command.
        if (!complete(commands_[next_])) {
            ended_ = true;
            status_ = kExitFailed;
            break;
        }
        ++next_;
    }
    return true;
}

int HeadlessRunner::finish() {
    if (status_ == kExitPassed && profile_) std::fputs(profile_->report().c_str(), stderr);
    // Closing the trace file writes out what is still buffered and can itself fail, so the stream
    // is checked only after this. A run that passed but lost part of its trace returns 2.
    tearDown();
    if (status_ == kExitPassed && !options_.tracePath.empty() && !traceFile_) {
        std::fprintf(stderr, "%s: the trace could not be written in full\n", options_.tracePath.c_str());
        return kExitNotStarted;
    }
    return status_;
}

void HeadlessRunner::drawFrame() {
    if (!backend_) return;
    backend_->drawFrame();
    backend_->present();
}

bool HeadlessRunner::setUp() {
    if (!options_.tracePath.empty()) {
        traceFile_.open(options_.tracePath, std::ios::binary | std::ios::trunc);
        if (!traceFile_) {
            std::fprintf(stderr, "%s: cannot write the trace\n", options_.tracePath.c_str());
            return false;
        }
    }
    eng::Trace& trace = eng::Trace::getInstance();
    eng::Director& director = eng::Director::getInstance();
    // Trace events are stamped with the frame count instead of real time, which keeps traces of
    // equal runs comparable.
    trace.setClock([&director] { return director.getFrameCount(); });
    // Flushed line by line, so a run that crashes still leaves the trace up to the crash.
    if (traceFile_.is_open()) {
        trace.setSink([this](const std::string& line) { traceFile_ << line << '\n' << std::flush; });
    } else if (traceSink_) {
        trace.setSink(traceSink_);
    }
    // Every event is copied with its fields, since an expectation may ask about it many frames
    // later.
    observerId_ = trace.addObserver(
        [this](const std::string& ev, const eng::TraceFields& fields) { seen_.emplace_back(ev, fields); });
    dumpProviderId_ = trace.addDumpProvider([&director](eng::TraceFields& fields) {
        fields.emplace_back("scene", sceneName(director.getRunningScene()));
    });
    // A log line written while the trace itself is busy stays on stderr only.
    eng::setLogSink([this](eng::LogLevel level, const std::string& text) {
        if (loggingToTrace_) return;
        loggingToTrace_ = true;
        eng::Trace::getInstance().emit("log", {{"level", eng::logLevelName(level)}, {"text", text}});
        loggingToTrace_ = false;
    });
    director.setSceneEnteredCallback([](eng::Scene* scene) {
        eng::Trace::getInstance().emit("scene", {{"name", sceneName(scene)}});
    });

    // The trace, observer and log sink are connected before this point, so what configuring and
    // launching log or emit is recorded too.
    GameSession::configure(options_);
    eng::AudioEngine::getInstance().setBackend(std::make_unique<eng::HeadlessAudioBackend>());
    // A display passed to the constructor is kept; the offscreen one is made only when there is
    // none.
    if (!backend_) backend_ = std::make_unique<eng::HeadlessBackend>();
    if (!backend_->isReady()) {
        std::fprintf(stderr, "the headless renderer could not be created\n");
        return false;
    }
    return true;
}

void HeadlessRunner::tearDown() {
    eng::Trace& trace = eng::Trace::getInstance();
    // Zero means that set-up stopped before registering anything or that tear-down has already
    // run. This lets both finish() and the destructor call it, and GameSession::finish() still
    // runs once.
    if (observerId_ == 0) return;
    // Comes first, so the game shuts down while the display exists and its last events still reach
    // the trace.
    GameSession::finish();
    eng::Director::getInstance().setSceneEnteredCallback(nullptr);
    backend_.reset();
    // The log sink, observer and trace sink capture this object; left in place, they would be
    // called on a destroyed runner.
    eng::setLogSink(nullptr);
    trace.removeObserver(observerId_);
    trace.removeDumpProvider(dumpProviderId_);
    trace.setSink(nullptr);
    trace.setClock(nullptr);
    observerId_ = 0;
    if (traceFile_.is_open()) traceFile_.close();
}

bool HeadlessRunner::begin(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    // The game ended itself ("gameExit"): like the window, no frame runs any more. What it did
    // may still be checked; anything that needs the game running did not happen.
    const bool checksOnly =
        command.kind == Kind::Expect || command.kind == Kind::ExpectNot || command.kind == Kind::Mark;
    if (GameSession::isExitRequested() && !checksOnly)
        return fail(command, "the game ended before this line");
    // Reset for each command, so an expectation met earlier cannot cut a later wait short.
    awaited_ = nullptr;
    met_ = false;
    switch (command.kind) {
        case Kind::Wait:
            stepsLeft_ = command.steps;
            return true;
        case Kind::Tap:
            // The touch begins here, one step runs, and complete() queues its end, so the game
            // gets a step between finger down and finger up.
            eng::TouchDispatcher::getInstance().queueBegan(kTapSource, command.point);
            stepsLeft_ = 1;
            return true;
        case Kind::Expect:
            // An event seen since the last mark satisfies the expectation at once and no step
            // runs; otherwise up to command.steps steps are allowed for it to appear.
            met_ = hasSeen(command.pattern, markedEvents_);
            // Points into commands_, which must not change while the script runs.
            awaited_ = &command.pattern;
            stepsLeft_ = met_ ? 0 : command.steps;
            return true;
        default:
            stepsLeft_ = 0;
            return execute(command);
    }
}

bool HeadlessRunner::complete(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    if (command.kind == Kind::Tap) eng::TouchDispatcher::getInstance().queueEnded(kTapSource, command.point);
    // Other kinds cannot fail here: they are done once their steps have passed.
    if (command.kind != Kind::Expect || met_) return true;
    return fail(command,
                "expected " + command.pattern.describe() +
                    (command.steps > 0
                         ? " within " + eng::Trace::formatValue(command.steps * eng::Director::kStep) + " s"
                         : std::string()) +
                    ", not seen");
}

bool HeadlessRunner::execute(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    eng::TouchDispatcher& input = eng::TouchDispatcher::getInstance();
    const int touch = kScriptTouchSource + command.touchId;
    switch (command.kind) {
        case Kind::Down:
            input.queueBegan(touch, command.point);
            return true;
        case Kind::Move:
            input.queueMoved(touch, command.point);
            return true;
        case Kind::Up:
            input.queueEnded(touch, command.point);
            return true;
        case Kind::Press:
            // A pad press is a touch on the button's own spot, so it takes the same path as a
            // finger there.
            input.queueBegan(padSource(command.button), eng::padSpot(command.button).location);
            return true;
        case Kind::Release:
            input.queueEnded(padSource(command.button), eng::padSpot(command.button).location);
            return true;
        case Kind::KeyBack:
            input.queueBackKey();
            return true;
        case Kind::Key:
        case Kind::Pad:
            pressInput(command);
            return true;
        case Kind::Place: {
            const auto& place = eng::GameHooks::getInstance().placeHero;
            // Fails both when the game offers no such hook and when the hook refuses the point.
            if (place && place(command.point)) return true;
            ENG_LOG_ERROR("place: no stage is running");
            return fail(command, "place needs a running stage");
        }
        case Kind::Shot:
            return saveShot(command.file) || fail(command, "screenshot " + command.file + " not written");
        case Kind::Dump: {
            const std::string line = eng::Trace::getInstance().dump();
            std::printf("%s\n", line.c_str());
            // Flushed at once, so a program reading the output gets the line while the run goes
            // on.
            std::fflush(stdout);
            return true;
        }
        case Kind::ExpectNot:
            // Looks only at what has happened since the last mark; it does not wait, so a wait
            // must come before it to cover a stretch of time.
            if (!hasSeen(command.pattern, markedEvents_)) return true;
            return fail(command, "did not expect " + command.pattern.describe() + ", but it was seen");
        case Kind::Mark:
            // Takes the index one past the newest event, so later expectations start with the next
            // one to arrive.
            markedEvents_ = seen_.size();
            return true;
        case Kind::Store:
            // Written by seedStore before the launch.
            return true;
        case Kind::Wait:
        case Kind::Tap:
        case Kind::Expect:
            // Take game time: begin() and complete() run them.
            break;
    }
    return true;
}

bool HeadlessRunner::seedStore() {
    eng::UserDefault& store = eng::UserDefault::getInstance();
    bool seeded = false;
    // Goes through the whole script, so a store command counts before the launch wherever it
    // stands. With two for the same key, the later one wins.
    for (const ScriptCommand& command : commands_) {
        if (command.kind != ScriptCommand::Kind::Store) continue;
        if (const bool* flag = std::get_if<bool>(&command.storeValue)) {
            store.setBoolForKey(command.storeKey, *flag);
        } else {
            store.setIntegerForKey(command.storeKey, std::get<int>(command.storeValue));
        }
        seeded = true;
    }
    // A script without store commands does not touch the store file here.
    if (seeded && !store.flush()) {
        std::fprintf(stderr, "the store could not be seeded\n");
        return false;
    }
    return true;
}

void HeadlessRunner::stepFrame() {
    eng::Director& director = eng::Director::getInstance();
    // advance() counts this call as a step all the same, so a wait in the script still ends while
    // the game is in the background.
    if (!director.isAnimating()) return;
    if (profile_) profile_->beginFrame();
    director.step();
    input_.stepped();
    // Runs after the step, so a key due now was still down while that step ran.
    releaseDueInputs();
    if (!profile_) return;
    // Profiled, every frame is drawn as the window would draw it.
    backend_->drawFrame();
    backend_->present();
    profile_->endFrame(director.getRunningScene());
}

namespace {

// Starts from a zeroed event and fills in only the fields that tell a key or button press from its
// release.
SDL_Event inputEvent(ScriptCommand::Kind kind, int code, bool down) {
    SDL_Event event{};
    if (kind == ScriptCommand::Kind::Key) {
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = code;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    } else {
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.which = 0;
        event.cbutton.button = Uint8(code);
        event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    }
    return event;
}

}  // namespace

void HeadlessRunner::pressInput(const ScriptCommand& command) {
    input_.handleEvent(inputEvent(command.kind, command.code, true));
    // Pressed at frame 100 with holdSteps = 6, the key is let go after the step that brings the
    // count to 106. The script does not wait for it, so several presses can overlap.
    const unsigned long long frame = eng::Director::getInstance().getFrameCount() + command.holdSteps;
    pendingReleases_.push_back({frame, command.kind, command.code});
}

void HeadlessRunner::releaseDueInputs() {
    const unsigned long long now = eng::Director::getInstance().getFrameCount();
    std::vector<PendingRelease> due;
    auto notDue = [now](const PendingRelease& r) { return r.frame > now; };
    // Moves what is still held to the front and what is due to the back; being stable, it lets go
    // in the order of pressing.
    auto split = std::stable_partition(pendingReleases_.begin(), pendingReleases_.end(), notDue);
    due.assign(split, pendingReleases_.end());
    // Due entries leave the list before their events are handled, so no release is sent twice.
    pendingReleases_.erase(split, pendingReleases_.end());
    for (const PendingRelease& release : due)
        input_.handleEvent(inputEvent(release.kind, release.code, false));
}

bool HeadlessRunner::hasSeen(const EventPattern& pattern, size_t from) const {
    // Starting at the mark at the earliest keeps older events out, whatever start the caller
    // passes.
    for (size_t k = std::max(from, markedEvents_); k < seen_.size(); ++k) {
        if (pattern.matches(seen_[k].first, seen_[k].second)) return true;
    }
    return false;
}

bool HeadlessRunner::saveShot(const std::string& file) {
    // Drawn afresh, because without profiling the steps themselves draw nothing.
    backend_->drawFrame();
    backend_->present();
    return backend_->saveScreenshot(file);
}

bool HeadlessRunner::fail(const ScriptCommand& command, const std::string& message) const {
    // Logged, so the trace ends with the reason the run stopped.
    ENG_LOG_ERROR("%s:%d: %s", options_.scriptPath.c_str(), command.line, message.c_str());
    return false;
}
