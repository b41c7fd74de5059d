// Feeds arbitrary bytes to the TMX reader: it must refuse or accept, never crash, and
// whatever it accepts must build as nodes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/TMXLayer.h"
#include "engine/TMXMapInfo.h"
#include "engine/TMXTiledMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // External tile sets and images come from the test data, so those paths run too.
    static const bool searchPathSet = (eng::FileUtils::getInstance().setSearchPaths({TMX_DATA_DIR}), true);
    (void)searchPathSet;
    auto map = eng::TMXMapInfo::parse(std::string(reinterpret_cast<const char*>(data), size), "map.tmx");
    if (!map) return 0;
    for (const auto& layer : map->getLayers())
        for (uint32_t gid : layer.gids) {
            const eng::TMXTilesetInfo* set = gid ? map->getTilesetForGid(gid) : nullptr;
            if (gid && !set) __builtin_trap();
            if (set) (void)set->getRectForGid(gid);
        }
    eng::TMXTiledMap* nodes = eng::TMXTiledMap::createWithInfo(*map);
    for (eng::TMXLayer* layer : nodes->getLayers()) {
        const eng::Size size = layer->getLayerSize();
        for (float row = -1; row <= size.height; row += 1)
            (void)layer->getTileAt(eng::Vec2(size.width - 1, row));
        layer->removeTileAt(eng::Vec2(0, 0));
    }
    eng::AutoreleasePool::getInstance().drain();
    return 0;
}
