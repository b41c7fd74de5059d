#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/TMXMapInfo.h"

namespace eng {

class TMXLayer;

// A TMX map as nodes: its tile layers are children at z 0, 1, 2 ... in file order (so a
// child added at z 0 is drawn over the first layer) above the map's background colour, and
// its object groups stay data.
// The map's origin is its lower-left corner; its content size is the map in points.
class TMXTiledMap : public Node {
public:
    // By resource name; null when the map cannot be read (logged once).
    static TMXTiledMap* create(const std::string& tmxFile);
    // From a parsed map; null (logged) when its layers would not fit the memory budget.
    static TMXTiledMap* createWithInfo(const TMXMapInfo& info);

    // Every tile becomes a sprite of its own, so a huge map could take gigabytes and minutes
    // to build: a map whose layers would need more than this is refused before any is built.
    static constexpr size_t kLayerMemoryBudget = size_t(64) << 20;
    // What building the layers of a parsed map would take, in bytes (from measured costs).
    static size_t layerMemoryNeeded(const TMXMapInfo& info);

    // Size in tiles, and the size of one tile in points.
    const Size& getMapSize() const { return info_.getMapSize(); }
    const Size& getTileSize() const { return info_.getTileSize(); }
    // The first tile layer of that name, or null.
    TMXLayer* getLayer(const std::string& layerName) const;
    const std::vector<TMXLayer*>& getLayers() const { return layers_; }
    // The object group of that name, or null.
    const TMXObjectGroup* getObjectGroup(const std::string& groupName) const;
    const std::vector<TMXObjectGroup>& getObjectGroups() const { return info_.getObjectGroups(); }
    const ValueMap& getProperties() const { return info_.getProperties(); }
    // A map property, or a null value.
    const Value& getProperty(const std::string& propertyName) const;

    // Removing a layer directly also drops it from the layer list.
    void removeChild(Node* child, bool cleanup = true) override;
    // The map's background colour over its whole area, under every layer.
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    explicit TMXTiledMap(TMXMapInfo info);
    bool init() override;

    TMXMapInfo info_;
    std::vector<TMXLayer*> layers_;  // children
};

}  // namespace eng
