#include "desktop/DesktopApp.h"

#include <SDL.h>

#include <cstdio>

#include "desktop/GameSession.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/GameHooks.h"
#include "engine/Log.h"
#include "engine/SdlAudioBackend.h"
#include "engine/UserDefault.h"
#include "engine/WindowSettings.h"

DesktopApp::DesktopApp(const CommandLine& options) : options_(options) {
    if (options_.profile) profile_ = std::make_unique<FrameProfile>();
}

DesktopApp::~DesktopApp() {
    // The window's last size is kept for the next launch.
    if (window_ && window_->isReady()) eng::UserDefault::getInstance().flush();
    GameSession::finish();
    window_.reset();
    SDL_Quit();
}

int DesktopApp::run() {
    if (!start()) return 2;
    const bool vsync = window_->waitsForVsync();
    for (;;) {
        const Frame frame = runFrame();
        if (frame == Frame::Ended) break;
        if (frame == Frame::Stopped) {
            // Nothing to do until the game comes back.
            SDL_WaitEventTimeout(nullptr, 100);
        } else if (!vsync) {
            // Nothing holds the loop to the display: it sleeps until the next step is due
            // instead of drawing the same frame again and again.
            waitForNextStep();
        } else if (frame == Frame::Redrawn) {
            SDL_Delay(1);
        }
    }
    finish();
    return 0;
}

bool DesktopApp::start() {
    if (!setUp()) return false;
    if (!GameSession::launch(options_)) {
        // The terminal may be nowhere to be seen: a player who started us from a menu is told too.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Gullible", GameSession::launchFailure().c_str(),
                                 window_->getWindow());
        return false;
    }
    restartClock();
    return true;
}

void DesktopApp::finish() {
    if (profile_) std::fputs(profile_->report().c_str(), stderr);
}

bool DesktopApp::setUp() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
        return false;
    }
    GameSession::configure(options_);
    if (options_.fullscreen) eng::WindowSettings::getInstance().setFullscreen(*options_.fullscreen);
    window_ = std::make_unique<eng::WindowBackend>("Gullible");
    if (!window_->isReady()) {
        std::fprintf(stderr, "no window could be opened (is there a display?); try --headless\n");
        return false;
    }
    window_->setIcon("Gullible_icon.png");
    return true;
}

DesktopApp::Frame DesktopApp::runFrame() {
    eng::Director& director = eng::Director::getInstance();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!handleEvent(event)) return Frame::Ended;
    }
    const double elapsed = secondsSinceLastTick();
    lastTick_ = SDL_GetPerformanceCounter();
    if (!director.isAnimating()) return Frame::Stopped;
    const int steps = pacer_.stepsFor(elapsed);
    if (profile_) profile_->beginFrame();
    for (int i = 0; i < steps; ++i) {
        director.step();
        input_.stepped();
    }
    if (GameSession::isExitRequested()) return Frame::Ended;
    if (options_.seconds && director.getGameTime() >= *options_.seconds) return Frame::Ended;
    window_->drawFrame();
    window_->present();
    // With vsync this includes the wait for the display's refresh: the renderer only does
    // its work in the present, so there is no timing it without.
    if (profile_) profile_->endFrame(director.getRunningScene());
    if (!soundOpened_) openSound();
    return steps == 0 ? Frame::Redrawn : Frame::Stepped;
}

void DesktopApp::openSound() {
    // Only once the first frame is up: looking for a sound device can take a while. Until then
    // the engine's recorder keeps what was asked of it, and hands the music over.
    soundOpened_ = true;
    const Uint64 start = SDL_GetPerformanceCounter();
    // No sound device is no reason not to play: the engine then stays silent.
    if (auto audio = eng::SdlAudioBackend::open()) eng::AudioEngine::getInstance().handOver(std::move(audio));
    const double ms =
        double(SDL_GetPerformanceCounter() - start) * 1e3 / double(SDL_GetPerformanceFrequency());
    if (profile_) profile_->soundOpened(ms);
    // The game does not owe the time it waited for the device.
    restartClock();
}

double DesktopApp::secondsSinceLastTick() const {
    return double(SDL_GetPerformanceCounter() - lastTick_) / double(SDL_GetPerformanceFrequency());
}

void DesktopApp::waitForNextStep() {
    // Whole milliseconds down: the pacer counts a step that is this close as due.
    const auto ms = Uint32(pacer_.secondsUntilStep(secondsSinceLastTick()) * 1000);
    if (ms > 0) SDL_Delay(ms);
}

void DesktopApp::restartClock() {
    pacer_.reset();
    lastTick_ = SDL_GetPerformanceCounter();
}

bool DesktopApp::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return false;
    // Seen before the input, which takes the focus events for itself.
    switch (foreground_.handleEvent(event)) {
        case eng::ForegroundTracker::Change::ToBackground:
            goToBackground();
            break;
        case eng::ForegroundTracker::Change::ToForeground:
            comeToForeground();
            break;
        case eng::ForegroundTracker::Change::None:
            break;
    }
    // The input sees only the events that the window did not take.
    if (!window_->handleEvent(event)) input_.handleEvent(event);
    return true;
}

void DesktopApp::goToBackground() {
    input_.releaseAll();
    const eng::GameHooks& hooks = eng::GameHooks::getInstance();
    // A hook replaces the default below entirely: neither the director nor the music is touched
    // here after it has run. The smoke scene always uses the default.
    if (!options_.smoke && hooks.enterBackground) {
        hooks.enterBackground();
        return;
    }
    eng::Director::getInstance().stopAnimation();
    eng::AudioEngine::getInstance().pauseBackgroundMusic();
}

void DesktopApp::comeToForeground() {
    // The time spent minimised is not owed to the game.
    restartClock();
    const eng::GameHooks& hooks = eng::GameHooks::getInstance();
    if (!options_.smoke && hooks.enterForeground) {
        hooks.enterForeground();
        return;
    }
    eng::Director::getInstance().startAnimation();
    eng::AudioEngine::getInstance().resumeBackgroundMusic();
}
