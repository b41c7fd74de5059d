#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/TMXMapInfo.h"

namespace eng {

class Sprite;
class Texture;

// A tile layer of a map. Every tile is a sprite of its own, anchored at its lower-left
// corner and placed on its cell's lower-left corner, so tile (col, row), row 0 at the top,
// sits at (col * tile width, (rows - 1 - row) * tile height). Tiles start with tag -1;
// their tag, visibility, opacity and texture filter are theirs to change.
class TMXLayer : public Node {
public:
    // Builds the tiles of a parsed layer; tile sets without an image give empty tiles.
    static TMXLayer* create(const TMXMapInfo& map, const TMXLayerInfo& layer);

    const std::string& getLayerName() const { return name_; }
    // Size in tiles.
    const Size& getLayerSize() const { return layerSize_; }
    const Size& getMapTileSize() const { return tileSize_; }
    const ValueMap& getProperties() const { return properties_; }

    // The tile sprite at (col, row), row 0 at the top; null when empty or outside.
    Sprite* getTileAt(const Vec2& tileCoordinate) const;
    // The tile id there (flip flags masked), 0 when empty or outside.
    uint32_t getTileGIDAt(const Vec2& tileCoordinate) const;
    // Takes the tile out of the layer (with clean-up); nothing when empty.
    void removeTileAt(const Vec2& tileCoordinate);
    // The texture of the layer's first tile set in use, or null.
    Texture* getTexture() const;

    // Removing a tile sprite directly also empties its cell.
    void removeChild(Node* child, bool cleanup = true) override;

private:
    TMXLayer() = default;
    bool initWithInfo(const TMXMapInfo& map, const TMXLayerInfo& layer);
    // Index of a cell, or -1 outside the layer.
    long cellIndex(const Vec2& tileCoordinate) const;

    std::string name_;
    Size layerSize_;
    Size tileSize_;
    ValueMap properties_;
    std::vector<uint32_t> gids_;
    std::vector<Sprite*> tiles_;  // children, by cell; null for empty cells
    Texture* texture_ = nullptr;  // owned by the texture cache and the tiles
};

}  // namespace eng
