/*
 * Gives each stage test an engine in a known state and generates the pictures and maps it loads.
 * The director, caches, search paths, log sink and game configuration are shared by the whole
 * process, so SetUp() resets or replaces them and TearDown() clears them or puts them back.
 * Between the two, an observer appends trace events to seen_, steps() and seconds() drive the
 * director, and events(), countNamed() and jobsRun() search what was recorded.
 */
#include "StageTestBed.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FixtureStageLayer.h"
#include "FixtureStageScene.h"
#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FontLibrary.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"

namespace {

// Every picture whose size the framework's layout or bodies depend on.
const struct {
    const char* name;
    int width, height;
} kPictures[] = {
    {"Thumb_dpad_left.png", 80, 80},
    {"Thumb_dpad_left_pressed.png", 80, 80},
    {"Thumb_dpad_right.png", 80, 80},
    {"Thumb_dpad_right_pressed.png", 80, 80},
    {"Thumb_dpad_jump.png", 144, 80},
    {"Thumb_dpad_jump_pressed.png", 144, 80},
    {"Thumb_dpad_fire.png", 144, 80},
    {"Thumb_dpad_fire_pressed.png", 144, 80},
    {"Thumb_dpad_switch.png", 144, 80},
    {"Thumb_dpad_switch_pressed.png", 144, 80},
    {"Thumb_back.png", 50, 50},
    {"Thumb_back_pressed.png", 50, 50},
    {"Thumb_speaker.png", 50, 50},
    {"Thumb_speaker_disable.png", 50, 50},
    {"Thumb_speaker_pressed.png", 50, 50},
    {"Thumb_level_border.png", 100, 22},
    {"Navigator_tv.png", 500, 320},
    {"Btn_replay.png", 160, 56},
    {"Btn_replay_pressed.png", 160, 56},
    {"Btn_next.png", 160, 56},
    {"Btn_next_pressed.png", 160, 56},
    {"Lady.png", 48, 72},
    {"SaveFlag.png", 48, 72},
    {"RoundBullet.png", 12, 12},
    {"BrickChip.png", 24, 24},
    {"Unknown.png", 48, 48},
    {"UnknownBrickOver.png", 48, 48},
    {"gold.png", 24, 24},
};

}  // namespace

void StageTestBed::resetEngine() {
    eng::Director::getInstance().end();
    eng::TouchDispatcher::getInstance().reset();
    // Drained last, so that objects let go by the two calls above are gone when the caller counts
    // live nodes.
    eng::AutoreleasePool::getInstance().drain();
}

void StageTestBed::SetUp() {
    resetEngine();
    // Taken after the reset, as the base for the leak check in TearDown().
    nodesAtStart_ = eng::Node::liveCount();
    GameConfig::destroy();
    std::string pattern = (std::filesystem::temp_directory_path() / "gullible-stage-XXXXXX").string();
    // mkdtemp() replaces the X letters in place, so afterwards pattern holds the real path.
    folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
    savedSearchPaths_ = eng::FileUtils::getInstance().getSearchPaths();
    eng::FileUtils::getInstance().setSearchPaths({folder_});
    // A texture cached under the same name by an earlier test could hide the file written for this
    // one.
    eng::TextureCache::getInstance().removeAllTextures();
    eng::SpriteFrameCache::getInstance().removeSpriteFrames();
    for (const auto& picture : kPictures) writePicture(picture.name, picture.width, picture.height);
    FixtureStageLayer::config = FixtureStageLayer::Config();
    FixtureStageScene::removeArrows = false;
    // The pictures of the hero and the overlays are not needed here: keep their logs out.
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    // The callback keeps a pointer to this test, so TearDown() must remove it before the object
    // goes away.
    observer_ =
        eng::Trace::getInstance().addObserver([this](const std::string& ev, const eng::TraceFields& fields) {
            seen_.push_back(SeenEvent{ev, fields, eng::Director::getInstance().getFrameCount()});
        });
}

void StageTestBed::TearDown() {
    // The stage has to end first: the node count below means something only once its nodes are
    // released.
    resetEngine();
    EXPECT_EQ(eng::Node::liveCount(), nodesAtStart_) << "nodes outlived the stage";
    eng::FontLibrary::getInstance().closeAll();
    eng::Trace::getInstance().removeObserver(observer_);
    eng::setLogSink(nullptr);
    eng::TextureCache::getInstance().removeAllTextures();
    eng::SpriteFrameCache::getInstance().removeSpriteFrames();
    eng::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
    GameConfig::destroy();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void StageTestBed::writePicture(const std::string& name, int width, int height) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
    IMG_SavePNG(surface, (folder_ + "/" + name).c_str());
    SDL_FreeSurface(surface);
}

void StageTestBed::writeMap(const std::string& name, const std::vector<std::string>& rows,
                            const std::vector<eng::Rect>& boxes, int tileSize) const {
    const size_t height = rows.size();
    // The first row sets the width, so the other rows must be at least as long.
    const size_t width = rows.empty() ? 0 : rows.front().size();
    std::ostringstream tmx;
    tmx << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << width
        << "\" height=\"" << height << "\" tilewidth=\"" << tileSize << "\" tileheight=\"" << tileSize
        << "\">\n"
        << " <tileset firstgid=\"1\" name=\"Tile_source\" tilewidth=\"" << tileSize << "\" tileheight=\""
        << tileSize << "\" tilecount=\"1\" columns=\"1\">\n"
        << "  <image source=\"Tile_source.png\" width=\"" << tileSize << "\" height=\"" << tileSize
        << "\"/>\n"
        << " </tileset>\n"
        << " <layer name=\"Platform\" width=\"" << width << "\" height=\"" << height << "\">\n"
        << "  <data encoding=\"csv\">\n";
    for (size_t j = 0; j < height; ++j) {
        for (size_t i = 0; i < width; ++i) {
            // 1 is the tileset's first tile, 0 an empty cell. A comma follows each number but the
            // last of the map, so "#." above another row gives "1,0,".
            tmx << (rows[j][i] == '#' ? 1 : 0) << (j + 1 == height && i + 1 == width ? "" : ",");
        }
        tmx << "\n";
    }
    tmx << "  </data>\n </layer>\n";
    if (!boxes.empty()) {
        tmx << " <objectgroup name=\"HardCode\">\n";
        int id = 1;
        for (const eng::Rect& box : boxes) {
            // TMX counts y from the top of the map.
            const float top = float(height * tileSize) - box.getMaxY();
            tmx << "  <object id=\"" << id++ << "\" x=\"" << box.origin.x << "\" y=\"" << top << "\" width=\""
                << box.size.width << "\" height=\"" << box.size.height << "\"/>\n";
        }
        tmx << " </objectgroup>\n";
    }
    tmx << "</map>\n";
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // scene reads it.
    std::ofstream(folder_ + "/" + name) << tmx.str();
    // The map names this picture; a second map with another tile size overwrites it.
    writePicture("Tile_source.png", tileSize, tileSize);
}

FixtureStageScene* StageTestBed::runFixtureStage() {
    FixtureStageScene* scene = FixtureStageScene::create();
    if (scene) eng::Director::getInstance().runWithScene(scene);
    return scene;
}

void StageTestBed::steps(int n) {
    for (int i = 0; i < n; ++i) eng::Director::getInstance().step();
}

void StageTestBed::seconds(double s) {
    // 60 frames to a second, rounded: 0.33 gives 19.8 and runs 20 frames, not 19.
    steps(int(s * 60 + 0.5));
}

std::vector<StageTestBed::SeenEvent> StageTestBed::events(const std::string& name) const {
    std::vector<SeenEvent> found;
    for (const SeenEvent& event : seen_) {
        // Copied, so a result is a snapshot that later events do not change.
        if (event.name == name) found.push_back(event);
    }
    return found;
}

long long StageTestBed::countNamed(const std::string& event, const std::string& name) const {
    long long count = 0;
    for (const SeenEvent& seen : events(event)) {
        // std::get runs only for the "name" key, so fields of other types under other keys do not
        // make it throw; a match adds 1.
        for (const auto& [key, value] : seen.fields)
            count += key == "name" && std::get<std::string>(value) == name;
    }
    return count;
}

long long StageTestBed::intField(const eng::TraceFields& fields, const std::string& key) {
    for (const auto& [k, v] : fields) {
        if (k == key) return std::get<long long>(v);
    }
    // Unlike ASSERT, ADD_FAILURE works in a function that returns a value; the test is marked
    // failed and goes on with 0.
    ADD_FAILURE() << "no field " << key;
    return 0;
}

// Gives the same number as countNamed("job", name).
long long StageTestBed::jobsRun(const std::string& name) const {
    long long count = 0;
    for (const SeenEvent& job : events("job")) {
        for (const auto& [key, value] : job.fields)
            count += key == "name" && std::get<std::string>(value) == name;
    }
    return count;
}
