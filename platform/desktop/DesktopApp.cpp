#include "desktop/DesktopApp.h"

#include <SDL.h>

#include <cstdio>

#include "desktop/SmokeScene.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FontLibrary.h"
#include "engine/GameHooks.h"
#include "engine/Language.h"
#include "engine/Log.h"
#include "engine/SdlAudioBackend.h"
#include "engine/UserDefault.h"

namespace {

std::string executableFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = base ? base : "./";
    SDL_free(base);
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

DesktopApp::DesktopApp(const CommandLine& options) : options_(options) {}

DesktopApp::~DesktopApp() {
    eng::Director::getInstance().end();
    eng::AutoreleasePool::getInstance().drain();
    eng::AudioEngine::getInstance().end();
    window_.reset();
    eng::FontLibrary::getInstance().closeAll();
    SDL_Quit();
}

std::vector<std::string> DesktopApp::resourceSearchPaths(const std::string& executableFolder) {
    return {executableFolder + "/Resources", executableFolder + "/../share/gullible/Resources"};
}

int DesktopApp::run() {
    if (!setUp() || !launchGame()) return 2;
    loop();
    return 0;
}

bool DesktopApp::setUp() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
        return false;
    }
    eng::FileUtils::getInstance().setSearchPaths(resourceSearchPaths(executableFolder()));
    eng::UserDefault::getInstance().setDirectory(
        options_.storeDir.empty() ? eng::UserDefault::defaultDirectory() : options_.storeDir);
    if (!options_.language.empty()) eng::Language::setOverride(options_.language);
    // No sound device is no reason not to play: the engine then stays silent.
    if (auto audio = eng::SdlAudioBackend::open())
        eng::AudioEngine::getInstance().setBackend(std::move(audio));
    window_ = std::make_unique<eng::WindowBackend>("Gullible");
    if (!window_->isReady()) {
        std::fprintf(stderr, "no window could be opened (is there a display?); try --headless\n");
        return false;
    }
    return true;
}

bool DesktopApp::launchGame() {
    const eng::GameHooks& hooks = eng::GameHooks::getInstance();
    if (!hooks.launch) {
        eng::Director::getInstance().runWithScene(SmokeScene::create());
        return true;
    }
    hooks.launch();
    if (options_.hasStage() &&
        !(hooks.openStage && hooks.openStage(options_.stageWorld, options_.stageNumber))) {
        std::fprintf(stderr, "stage %d-%d could not be opened\n", options_.stageWorld, options_.stageNumber);
        return false;
    }
    return true;
}

void DesktopApp::loop() {
    eng::Director& director = eng::Director::getInstance();
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    pacer_.reset();
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (!handleEvent(event)) return;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = double(now - last) / ticksPerSecond;
        last = now;
        if (!director.isAnimating()) {
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        const int steps = pacer_.stepsFor(elapsed);
        for (int i = 0; i < steps; ++i) director.step();
        if (options_.seconds && director.getGameTime() >= *options_.seconds) return;
        window_->drawFrame();
        window_->present();
        // Without vsync, wait instead of drawing the same frame again at once.
        if (steps == 0) SDL_Delay(1);
    }
}

bool DesktopApp::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return false;
    if (window_->handleEvent(event) || input_.handleEvent(event)) return true;
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) goToBackground();
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) comeToForeground();
    }
    return true;
}

void DesktopApp::goToBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    input_.releaseAll();
    eng::Director::getInstance().stopAnimation();
    eng::AudioEngine::getInstance().pauseBackgroundMusic();
}

void DesktopApp::comeToForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    pacer_.reset();
    eng::Director::getInstance().startAnimation();
    eng::AudioEngine::getInstance().resumeBackgroundMusic();
}
