/*
 * Points the engine at its resources, store and language, then starts the first scene and, if
 * asked, a stage. configure has to run before launch, so that the game starts with those settings
 * in place. The search paths are built from the executable's own folder, so they do not normally
 * depend on the directory the program was started from.
 */
#include "desktop/GameStart.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "desktop/SmokeScene.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GameHooks.h"
#include "engine/Language.h"
#include "engine/UserDefault.h"

void GameStart::configure(const CommandLine& options) {
    eng::FileUtils::getInstance().setSearchPaths(resourceSearchPaths(executableFolder()));
    eng::UserDefault::getInstance().setDirectory(
        options.storeDir.empty() ? eng::UserDefault::defaultDirectory() : options.storeDir);
    if (!options.language.empty()) eng::Language::setOverride(options.language);
}

bool GameStart::launch(const CommandLine& options) {
    const eng::GameHooks& hooks = eng::GameHooks::getInstance();
    if (hooks.launch) {
        hooks.launch();
    } else {
        eng::Director::getInstance().runWithScene(SmokeScene::create());
    }
    // A stage request fails too when the game has set no openStage hook.
    if (options.hasStage() &&
        !(hooks.openStage && hooks.openStage(options.stageWorld, options.stageNumber))) {
        std::fprintf(stderr, "stage %d-%d could not be opened\n", options.stageWorld, options.stageNumber);
        return false;
    }
    return true;
}

std::vector<std::string> GameStart::resourceSearchPaths(const std::string& executableFolder) {
    const std::filesystem::path folder(executableFolder);
    return {(folder / "Resources").string(), (folder.parent_path() / "share/gullible/Resources").string()};
}

std::string GameStart::executableFolder() {
    char* base = SDL_GetBasePath();
    // SDL can return null here; the fallback ./ then becomes a single dot below.
    std::string folder = base ? base : "./";
    SDL_free(base);
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}
