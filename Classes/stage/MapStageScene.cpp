/*
 * Starts a single map file as a stage scene, given only its path.
 */
#include "stage/MapStageScene.h"

#include <filesystem>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "stage/MapStageLayer.h"

bool MapStageScene::openMap(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        ENG_LOG_ERROR("map %s not found", path.c_str());
        return false;
    }
    const std::filesystem::path file(path);
    // Folder and name must be in place before the scene is created, since the stage layer asks for
    // them while building. For "maps/a.tmx" the folder is "maps" and the name "a.tmx".
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.addSearchPath(file.has_parent_path() ? file.parent_path().string() : std::string("."));
    MapStageLayer::setMapFileName(file.filename().string());
    MapStageScene* scene = MapStageScene::create();
    if (!scene) return false;
    eng::Director::getInstance().replaceScene(scene);
    return true;
}

PlatformStageLayer* MapStageScene::getMainStageLayer() {
    return MapStageLayer::create();
}
