/*
 * Builds a node tree from parsed map data, with one child per tile layer, and answers lookups by
 * name from its own copy of that data. The memory the layers would take is estimated first, so an
 * oversized map is refused before any layer is created. layers_ lists the same layers as the child
 * list and has to be kept in step with it when a child is removed.
 */
#include "engine/TMXTiledMap.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/TMXLayer.h"

namespace eng {

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    auto info = TMXMapInfo::parseFile(tmxFile);
    return info ? createWithInfo(*info) : nullptr;
}

size_t TMXTiledMap::layerMemoryNeeded(const TMXMapInfo& info) {
    // A tile's sprite with its place in the child list, as measured on a full 500 x 200 layer;
    // every cell, empty or not, keeps its tile id and a pointer.
    constexpr size_t kBytesPerTile = 360;
    constexpr size_t kBytesPerCell = sizeof(uint32_t) + sizeof(Sprite*);
    // On a 64-bit build a cell costs 4 + 8 = 12 bytes, so a full 500 x 200 layer comes to 100000 *
    // (12 + 360) = 37200000 bytes; an empty one of that size needs 1200000.
    size_t bytes = 0;
    for (const TMXLayerInfo& layer : info.getLayers()) {
        const size_t tiles = size_t(
            std::count_if(layer.gids.begin(), layer.gids.end(), [](uint32_t gid) { return gid != 0; }));
        bytes += layer.gids.size() * kBytesPerCell + tiles * kBytesPerTile;
    }
    return bytes;
}

TMXTiledMap* TMXTiledMap::createWithInfo(const TMXMapInfo& info) {
    const size_t needed = layerMemoryNeeded(info);
    if (needed > kLayerMemoryBudget) {
        // The need is rounded up to whole MiB, so a map one byte over a whole-MiB budget does not
        // read as equal to it.
        ENG_LOG_ERROR("tile map refused: its layers would need %zu MiB, more than the %zu MiB allowed",
                      (needed + (1 << 20) - 1) >> 20, kLayerMemoryBudget >> 20);
        return nullptr;
    }
    auto* map = new TMXTiledMap(info);
    if (!map->init()) {
        // Deleted directly, as the map has not been handed to the autorelease pool yet.
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

TMXTiledMap::TMXTiledMap(TMXMapInfo info) : info_(std::move(info)) {}

bool TMXTiledMap::init() {
    if (!Node::init()) return false;
    const Size& tiles = info_.getMapSize();
    const Size& tile = info_.getTileSize();
    setContentSize(Size(tiles.width * tile.width, tiles.height * tile.height));
    int z = 0;
    for (const TMXLayerInfo& layerInfo : info_.getLayers()) {
        TMXLayer* layer = TMXLayer::create(info_, layerInfo);
        // Rising z keeps the layers stacked in the order the map data lists them.
        addChild(layer, z++);
        layers_.push_back(layer);
    }
    return true;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& layerName) const {
    for (TMXLayer* layer : layers_)
        if (layer->getLayerName() == layerName) return layer;
    return nullptr;
}

const TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& groupName) const {
    return info_.getObjectGroup(groupName);
}

// A missing property gives the shared null value, so callers get a valid reference either way.
const Value& TMXTiledMap::getProperty(const std::string& propertyName) const {
    auto it = info_.getProperties().find(propertyName);
    return it == info_.getProperties().end() ? Value::null() : it->second;
}

void TMXTiledMap::removeChild(Node* child, bool cleanup) {
    // Forgotten before the base class lets go of the child, so getLayer() cannot return a layer
    // that is gone. A child that is no layer changes nothing here.
    layers_.erase(std::remove(layers_.begin(), layers_.end(), child), layers_.end());
    Node::removeChild(child, cleanup);
}

void TMXTiledMap::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const std::optional<Color4B>& colour = info_.getBackgroundColor();
    if (colour) renderer.fillRect(getContentSize(), toWorld, *colour);
}

}  // namespace eng
