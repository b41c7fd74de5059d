#include "desktop/GameSession.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "app/DesktopHost.h"
#include "app/JavaPlatform.h"
#include "desktop/SmokeScene.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FontLibrary.h"
#include "engine/GameHooks.h"
#include "engine/Language.h"
#include "engine/UserDefault.h"

namespace {

DesktopHost& desktopHost() {
    static DesktopHost host;
    return host;
}

}  // namespace

void GameSession::configure(const CommandLine& options) {
    JavaPlatform::setHost(&desktopHost());
    eng::FileUtils::getInstance().setSearchPaths(resourceSearchPaths(executableFolder()));
    eng::UserDefault::getInstance().setDirectory(
        options.storeDir.empty() ? eng::UserDefault::defaultDirectory() : options.storeDir);
    if (!options.language.empty()) eng::Language::setOverride(options.language);
}

bool GameSession::launch(const CommandLine& options) {
    const eng::GameHooks& hooks = eng::GameHooks::getInstance();
    if (hooks.launch && !options.smoke) {
        hooks.launch();
    } else {
        eng::Director::getInstance().runWithScene(SmokeScene::create());
    }
    if (options.hasStage() &&
        !(hooks.openStage && hooks.openStage(options.stageWorld, options.stageNumber))) {
        std::fprintf(stderr, "stage %d-%d could not be opened\n", options.stageWorld, options.stageNumber);
        return false;
    }
    if (!options.mapFile.empty() && !(hooks.openMap && hooks.openMap(options.mapPath()))) {
        std::fprintf(stderr, "map %s could not be opened\n", options.mapPath().c_str());
        return false;
    }
    if (!options.screen.empty() && !(hooks.openScreen && hooks.openScreen(options.screen))) {
        std::fprintf(stderr, "screen \"%s\" could not be opened\n", options.screen.c_str());
        return false;
    }
    return true;
}

void GameSession::finish() {
    eng::Director::getInstance().end();
    // What the launch made but no frame drained yet (a run that stopped before its first frame).
    eng::AutoreleasePool::getInstance().drain();
    const eng::GameHooks& hooks = eng::GameHooks::getInstance();
    if (hooks.shutdown) hooks.shutdown();
    eng::AudioEngine::getInstance().end();
    eng::FontLibrary::getInstance().closeAll();
    JavaPlatform::setHost(nullptr);
}

bool GameSession::isExitRequested() {
    return desktopHost().isExitRequested();
}

void GameSession::setExitAllowed(bool allowed) {
    desktopHost().setExitAllowed(allowed);
}

std::vector<std::string> GameSession::resourceSearchPaths(const std::string& executableFolder) {
    const std::filesystem::path folder(executableFolder);
    return {(folder / "Resources").string(), (folder.parent_path() / "share/gullible/Resources").string()};
}

std::string GameSession::executableFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = base ? base : "./";
    SDL_free(base);
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}
