/*
 * Prepares the engine's process-wide singletons, brings up the first screen and takes everything
 * down again. The order is configure, launch, finish: launch relies on the search paths, store
 * folder and host that configure sets. A failed launch builds one message, logs it and keeps it
 * for the caller to fetch later. The host and that message live in function-local statics, so the
 * class itself has no state.
 */
#include "desktop/GameSession.h"

#include <SDL.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/DesktopHost.h"
#include "app/JavaPlatform.h"
#include "desktop/SmokeScene.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FontLibrary.h"
#include "engine/GameHooks.h"
#include "engine/Language.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"

namespace {

// Built on first use and kept until the program exits, so the pointer handed to JavaPlatform stays
// valid for the whole session.
DesktopHost& desktopHost() {
    static DesktopHost host;
    return host;
}

std::string& launchFailureText() {
    static std::string text;
    return text;
}

// Says what could not be opened, which pictures were missing or unreadable and where they were
// looked for, so that a broken install can be told from a broken picture.
bool failLaunch(const std::string& what) {
    // The result is false in every case, so launch can report and return in one statement.
    std::string text = "Gullible could not start: " + what + ".\n";
    const auto& failed = eng::TextureCache::getInstance().getFailedImages();
    if (failed.empty()) text += "No picture was missing; the lines before this one say more.\n";
    for (const auto& [name, reason] : failed) text += "Picture \"" + name + "\": " + reason + ".\n";
    text += "Resources were looked for in:";
    for (const std::string& folder : eng::FileUtils::getInstance().getSearchPaths()) {
        // With an error code passed in, is_directory does not throw; a folder that cannot be
        // examined is listed as missing.
        std::error_code error;
        text += "\n  " + folder + (std::filesystem::is_directory(folder, error) ? "" : " (no such folder)");
    }
    launchFailureText() = text;
    ENG_LOG_ERROR("%s", text.c_str());
    return false;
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
    // Cleared first, so the text of an earlier failed launch does not outlast a later one that
    // works.
    launchFailureText().clear();
    const eng::GameHooks& hooks = eng::GameHooks::getInstance();
    if (hooks.launch && !options.smoke) {
        // A menu screen opened at once keeps the title behind it (its music, its visits); a
        // stage or a map needs nothing of it.
        hooks.launch(!options.hasStage() && options.mapFile.empty());
    } else {
        eng::Director::getInstance().runWithScene(SmokeScene::create());
    }
    // The launch hook's outcome is judged by its effect: without a running scene there is nothing
    // to open a stage, map or screen over.
    if (!eng::Director::getInstance().getRunningScene())
        return failLaunch("the first screen could not be built");
    // An unset hook counts as a failure too: asking for a stage the game cannot open must stop the
    // launch, not leave the player on the title.
    if (options.hasStage() &&
        !(hooks.openStage && hooks.openStage(options.stageWorld, options.stageNumber))) {
        return failLaunch("stage " + std::to_string(options.stageWorld) + "-" +
                          std::to_string(options.stageNumber) + " could not be opened");
    }
    if (!options.mapFile.empty() && !(hooks.openMap && hooks.openMap(options.mapPath()))) {
        return failLaunch("map " + options.mapPath() + " could not be opened");
    }
    if (!options.screen.empty() && !(hooks.openScreen && hooks.openScreen(options.screen))) {
        return failLaunch("screen \"" + options.screen + "\" could not be opened");
    }
    return true;
}

const std::string& GameSession::launchFailure() {
    return launchFailureText();
}

void GameSession::finish() {
    // The order matters: the scene ends and the pool is drained while the game's own state, sound
    // and fonts still exist, then the shutdown hook runs, and only then are sound and fonts
    // closed. The host is detached last, so it can still answer during all of this.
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
    // For /opt/g/bin this gives /opt/g/bin/Resources, then /opt/g/share/gullible/Resources. The
    // folder must have no trailing slash, or parent_path() would only strip the slash and stay in
    // bin.
    return {(folder / "Resources").string(), (folder.parent_path() / "share/gullible/Resources").string()};
}

std::string GameSession::executableFolder() {
    char* base = SDL_GetBasePath();
    // SDL returns null when it cannot tell the path; the current folder is used then. The string
    // is the caller's to free, and SDL_free accepts null.
    std::string folder = base ? base : "./";
    SDL_free(base);
    // The size check keeps a bare "/" from becoming an empty path.
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}
