/*
 * Builds one map layer as a node with a child sprite for each non-empty cell. tiles_ and gids_ run
 * parallel in row-major order, and coordinate lookups reach both through cellIndex. Removal by
 * coordinate ends in removeChild, which clears a cell in both arrays before the sprite leaves the
 * node.
 */
#include "engine/TMXLayer.h"

#include <cmath>

#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace eng {

TMXLayer* TMXLayer::create(const TMXMapInfo& map, const TMXLayerInfo& layer) {
    auto* node = new TMXLayer();
    node->initWithInfo(map, layer);
    node->autorelease();
    return node;
}

bool TMXLayer::initWithInfo(const TMXMapInfo& map, const TMXLayerInfo& layer) {
    if (!Node::init()) return false;
    name_ = layer.name;
    layerSize_ = Size(float(layer.width), float(layer.height));
    tileSize_ = map.getTileSize();
    properties_ = layer.properties;
    gids_ = layer.gids;
    setContentSize(Size(layerSize_.width * tileSize_.width, layerSize_.height * tileSize_.height));
    setVisible(layer.visible);
    // Cells that get no sprite stay null, which getTileAt passes on.
    tiles_.assign(gids_.size(), nullptr);
    for (int row = 0; row < layer.height; ++row) {
        for (int col = 0; col < layer.width; ++col) {
            uint32_t gid = layer.getGid(col, row);
            const TMXTilesetInfo* set = gid ? map.getTilesetForGid(gid) : nullptr;
            if (!set) continue;
            Texture* texture = TextureCache::getInstance().addImage(set->imageSource);
            if (!texture_) texture_ = texture;
            // Without a texture a plain sprite of tile size still fills the cell.
            Sprite* tile =
                texture ? Sprite::createWithTexture(texture, set->getRectForGid(gid)) : Sprite::create();
            if (!texture) tile->setContentSize(tileSize_);
            tile->setAnchorPoint(Vec2(0, 0));
            // Rows count from the top while y grows upwards: with 10 rows of 32-pixel tiles, row 0
            // sits at y 288 and row 9 at y 0.
            tile->setPosition(col * tileSize_.width, (layer.height - 1 - row) * tileSize_.height);
            tile->setOpacity(layer.opacity);
            addChild(tile);
            tiles_[static_cast<size_t>(row) * layer.width + col] = tile;
        }
    }
    return true;
}

// Flooring comes first, so (2.7, 1.2) in a layer 10 wide gives 12, while x = -0.5 becomes -1 and
// is outside.
long TMXLayer::cellIndex(const Vec2& tileCoordinate) const {
    float col = std::floor(tileCoordinate.x), row = std::floor(tileCoordinate.y);
    if (col < 0 || row < 0 || col >= layerSize_.width || row >= layerSize_.height) return -1;
    return static_cast<long>(row) * static_cast<long>(layerSize_.width) + static_cast<long>(col);
}

Sprite* TMXLayer::getTileAt(const Vec2& tileCoordinate) const {
    long index = cellIndex(tileCoordinate);
    return index < 0 ? nullptr : tiles_[static_cast<size_t>(index)];
}

uint32_t TMXLayer::getTileGIDAt(const Vec2& tileCoordinate) const {
    long index = cellIndex(tileCoordinate);
    return index < 0 ? 0 : gids_[static_cast<size_t>(index)];
}

void TMXLayer::removeTileAt(const Vec2& tileCoordinate) {
    if (Sprite* tile = getTileAt(tileCoordinate)) removeChild(tile, true);
}

Texture* TMXLayer::getTexture() const {
    return texture_;
}

// Overridden so that direct removal of a sprite also empties its cell.
void TMXLayer::removeChild(Node* child, bool cleanup) {
    for (size_t i = 0; i < tiles_.size(); ++i) {
        if (tiles_[i] == child) {
            tiles_[i] = nullptr;
            gids_[i] = 0;
        }
    }
    Node::removeChild(child, cleanup);
}

}  // namespace eng
