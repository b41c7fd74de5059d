#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/TMXObjectGroup.h"
#include "engine/Types.h"
#include "engine/Value.h"

namespace eng {

// A tile set of a map (embedded or from a .tsx file). Sizes in pixels.
struct TMXTilesetInfo {
    std::string name;
    uint32_t firstGid = 1;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    // The image as a resource name, already resolved against the map's folder.
    std::string imageSource;
    Size imageSize;
    // 0 when neither the file nor the image size tells.
    uint32_t tileCount = 0;
    int columns = 0;

    bool containsGid(uint32_t gid) const;
    // The tile's rectangle in the image, pixels from the image's top-left corner.
    Rect getRectForGid(uint32_t gid) const;
};

// A tile layer: gids row by row from the top row, flip flags masked off, 0 = no tile.
struct TMXLayerInfo {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> gids;
    bool visible = true;
    uint8_t opacity = 255;
    ValueMap properties;

    // col and row must lie inside the layer.
    uint32_t getGid(int col, int row) const { return gids[static_cast<size_t>(row) * width + col]; }
};

// A TMX map as Tiled writes it, parsed but not turned into nodes: orthogonal maps, tile
// sets (embedded or external), tile layers in CSV, base64, base64+zlib or base64+gzip,
// object groups and properties. Map and tile sizes as in the file (tiles and pixels).
class TMXMapInfo {
public:
    // By resource name. A map that cannot be read is refused with one log line.
    static std::optional<TMXMapInfo> parseFile(const std::string& name);
    // From text; tmxName places relative file names (tile sets, images) and names the map in logs.
    static std::optional<TMXMapInfo> parse(const std::string& xml, const std::string& tmxName);

    const Size& getMapSize() const { return mapSize_; }
    const Size& getTileSize() const { return tileSize_; }
    const std::vector<TMXTilesetInfo>& getTilesets() const { return tilesets_; }
    // Tile layers in file (drawing) order.
    const std::vector<TMXLayerInfo>& getLayers() const { return layers_; }
    const std::vector<TMXObjectGroup>& getObjectGroups() const { return objectGroups_; }
    const ValueMap& getProperties() const { return properties_; }
    // The colour Tiled paints behind every layer ("backgroundcolor"); none when not set.
    const std::optional<Color4B>& getBackgroundColor() const { return backgroundColor_; }

    // The first layer or group of that name, or null.
    const TMXLayerInfo* getLayer(const std::string& name) const;
    const TMXObjectGroup* getObjectGroup(const std::string& name) const;
    // The tile set a (masked, non-zero) gid belongs to, or null.
    const TMXTilesetInfo* getTilesetForGid(uint32_t gid) const;

private:
    TMXMapInfo() = default;

    Size mapSize_;
    Size tileSize_;
    std::vector<TMXTilesetInfo> tilesets_;
    std::vector<TMXLayerInfo> layers_;
    std::vector<TMXObjectGroup> objectGroups_;
    ValueMap properties_;
    std::optional<Color4B> backgroundColor_;
};

}  // namespace eng
