#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "physics/GameObject.h"
#include "stage/PlatformStageLayer.h"
#include "stage/StageLayerTemplate.h"

namespace {

// The template stage's map, written wide: columns x 20 tiles, a floor four tiles deep and a
// ledge every ten columns, every tile a body of its own.
std::string writeWideMap(int columns) {
    std::string pattern = (std::filesystem::temp_directory_path() / "gullible-bench-XXXXXX").string();
    const std::string folder = mkdtemp(pattern.data()) ? pattern : std::string(".");
    std::ostringstream tmx;
    tmx << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
           "width=\""
        << columns << "\" height=\"20\" tilewidth=\"24\" tileheight=\"24\">\n"
        << " <tileset firstgid=\"1\" name=\"Tile_source\" tilewidth=\"24\" tileheight=\"24\" tilecount=\"1\" "
           "columns=\"1\">\n  <image source=\"Tile_source.png\" width=\"24\" height=\"24\"/>\n </tileset>\n"
        << " <layer name=\"Platform\" width=\"" << columns
        << "\" height=\"20\">\n  <data encoding=\"csv\">\n";
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < columns; ++column) {
            const bool floor = row >= 16;
            const bool ledge = row == 11 && column % 10 < 3;
            tmx << (floor || ledge ? 1 : 0) << (row == 19 && column == columns - 1 ? "" : ",");
        }
        tmx << "\n";
    }
    tmx << "  </data>\n </layer>\n</map>\n";
    std::ofstream(folder + "/TMX_1_1.tmx") << tmx.str();
    return folder;
}

// One frame of a running stage on a wide map with 200 props resting and falling on it.
void BM_StageFrame(benchmark::State& state) {
    // The hero's and the props' pictures are not part of what is measured.
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    const std::string folder = writeWideMap(int(state.range(0)));
    eng::FileUtils::getInstance().setSearchPaths({folder});
    eng::Director& director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director.runWithScene(scene);
    PlatformStageLayer* layer = StageLayerTemplate::create();
    layer->initPlayer();
    layer->initStageProps();
    scene->addChild(layer);
    for (int i = 0; i < 200; ++i) {
        GameObject* prop = GameObject::create();
        prop->setPosition(eng::Vec2(48.0f + 37.0f * float(i % 60), 150.0f + 30.0f * float(i / 60)));
        prop->createBox2dObjectWithPolyShape(layer->getWorld(), 24, 24);
        if (i % 2 == 0) prop->getBody()->SetType(b2_dynamicBody);
        layer->addChild(prop);
        layer->getPropsArray()->addObject(prop);
    }
    for (int i = 0; i < 120; ++i) director.step();
    for (auto _ : state) director.step();
    state.counters["tile bodies"] = double(layer->getWorld()->GetBodyCount());
    director.end();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    eng::setLogSink(nullptr);
}
BENCHMARK(BM_StageFrame)->Arg(80)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
