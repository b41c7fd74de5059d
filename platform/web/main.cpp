// The game in a browser page: the same start as the desktop (DesktopApp, or the scripted runner
// with --headless), with the browser's animation frames as the frame loop.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/AppDelegate.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopApp.h"
#include "desktop/GameSession.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"
#include "engine/WindowBackend.h"
#include "headless/HeadlessRunner.h"

namespace {

// The page's own side (page/page.js): the store's folder is in IndexedDB and is written
// back there after each flush; the runner's trace lines and its end go to the page.
EM_JS(void, persistStore, (), { Module.gullible.persistStore(); });
EM_JS(void, pushTraceLine, (const char* line), { Module.gullible.traceLine(UTF8ToString(line)); });
EM_JS(void, reportEnd, (int status), { Module.gullible.ended(status); });
EM_JS(void, reportFirstFrame, (), { Module.gullible.firstFrame(); });
EM_JS(void, reportFrameTime, (double milliseconds), { Module.gullible.frameTime(milliseconds); });

// The runner's budget per animation frame, so the page stays responsive while it runs.
constexpr double kRunnerMillisecondsPerFrame = 12;
constexpr long long kRunnerStepsPerCheck = 10;

// Outlive main(): the loop runs after it has returned.
std::optional<CommandLine> options;
std::unique_ptr<DesktopApp> app;
std::unique_ptr<HeadlessRunner> runner;

void end(int status) {
    emscripten_cancel_main_loop();
    reportEnd(status);
}

bool firstFrameDrawn = false;

void frameDrawn() {
    if (firstFrameDrawn) return;
    firstFrameDrawn = true;
    reportFirstFrame();
}

void gameFrame() {
    const double began = emscripten_get_now();
    const DesktopApp::Frame frame = app->runFrame();
    reportFrameTime(emscripten_get_now() - began);
    if (frame == DesktopApp::Frame::Stepped || frame == DesktopApp::Frame::Redrawn) frameDrawn();
    if (frame != DesktopApp::Frame::Ended) return;
    app->finish();
    app.reset();
    end(0);
}

void runnerFrame() {
    const double until = emscripten_get_now() + kRunnerMillisecondsPerFrame;
    bool ended = false;
    while (!ended && emscripten_get_now() < until) ended = runner->advance(kRunnerStepsPerCheck);
    // Nobody plays along: input on the page is dropped, the script's own is what counts.
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    runner->drawFrame();
    frameDrawn();
    if (!ended) return;
    const int status = runner->finish();
    runner.reset();
    end(status);
}

}  // namespace

// The state the headless runner's "dump" gives (scene, and in a stage the hero's place and
// speed), for the page's own tests of live play. The text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gullible_dump() {
    static std::string line;
    line = eng::Trace::getInstance().dump();
    return line.c_str();
}

int main(int argc, char** argv) {
    std::string error;
    options = CommandLine::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "gullible: %s\n", error.c_str());
        reportEnd(2);
        return 0;
    }
    AppDelegate::installHooks();
    eng::UserDefault::getInstance().setFlushedCallback(persistStore);
    if (options->headless) {
        runner = std::make_unique<HeadlessRunner>(*options, std::make_unique<eng::WindowBackend>("Gullible"));
        runner->setTraceSink([](const std::string& line) { pushTraceLine(line.c_str()); });
        if (!runner->start()) {
            runner.reset();
            reportEnd(HeadlessRunner::kExitNotStarted);
            return 0;
        }
        emscripten_set_main_loop(runnerFrame, 0, false);
        return 0;
    }
    // The title's back key cannot close the tab: the game stays.
    GameSession::setExitAllowed(false);
    app = std::make_unique<DesktopApp>(*options);
    if (!app->start()) {
        app.reset();
        reportEnd(2);
        return 0;
    }
    // Zero frames a second: the browser's animation frames pace the loop.
    emscripten_set_main_loop(gameFrame, 0, false);
    return 0;
}
