// Feeds arbitrary bytes to the TMX reader: it must refuse or accept, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/TMXMapInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto map = eng::TMXMapInfo::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz/map.tmx");
    if (map) {
        for (const auto& layer : map->getLayers())
            for (int row = 0; row < layer.height; ++row)
                for (int col = 0; col < layer.width; ++col) {
                    uint32_t gid = layer.getGid(col, row);
                    if (gid && !map->getTilesetForGid(gid)) __builtin_trap();
                }
    }
    return 0;
}
