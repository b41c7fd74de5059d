/*
 * Builds the node for a whole map: parsed map data goes in, and init adds one TMXLayer child per
 * layer. The map keeps its own copy of the data for object groups, properties and the background
 * colour, while layers_ lists the layer nodes for lookup by name.
 */
#include "engine/TMXTiledMap.h"

#include <algorithm>

#include "engine/Renderer.h"
#include "engine/TMXLayer.h"

namespace eng {

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    auto info = TMXMapInfo::parseFile(tmxFile);
    return info ? createWithInfo(*info) : nullptr;
}

TMXTiledMap* TMXTiledMap::createWithInfo(const TMXMapInfo& info) {
    auto* map = new TMXTiledMap(info);
    // A map that fails here is not yet autoreleased, so it is deleted directly.
    if (!map->init()) {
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
        // z rises by one per layer, so the layers keep their file order.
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

const Value& TMXTiledMap::getProperty(const std::string& propertyName) const {
    auto it = info_.getProperties().find(propertyName);
    return it == info_.getProperties().end() ? Value::null() : it->second;
}

// Takes the layer off layers_ first, so getLayer no longer finds it. A child that is no layer
// matches nothing there.
void TMXTiledMap::removeChild(Node* child, bool cleanup) {
    layers_.erase(std::remove(layers_.begin(), layers_.end(), child), layers_.end());
    Node::removeChild(child, cleanup);
}

void TMXTiledMap::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const std::optional<Color4B>& colour = info_.getBackgroundColor();
    // Without a background colour the map itself draws nothing.
    if (colour) renderer.fillRect(getContentSize(), toWorld, *colour);
}

}  // namespace eng
