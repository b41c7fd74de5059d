/*
 * Loads tile maps, some from files under the test data folder and some from XML built in memory,
 * and checks the node tree that comes out. In-memory maps go through two steps, parsing the text
 * into an info object and then building nodes from it, so a test can look at either result. The
 * fixture adds clean-up to the inherited search path and log capture, and several tests read the
 * captured lines to tell a silent outcome from a reported one. Maps are held as plain pointers and
 * are left to the autorelease pool.
 */
#include <gtest/gtest.h>

#include "HeadlessCanvas.h"
#include "ResourceTest.h"
#include "engine/Sprite.h"
#include "engine/TMXLayer.h"
#include "engine/TMXTiledMap.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace eng {
namespace {

class TMXTiledMapTest : public ResourceTest {
protected:
    // The order matters: draining the pool first lets go of maps that still use textures, then the
    // cache is emptied. The base class goes last, so lines logged during the clean-up still reach
    // a live sink.
    void TearDown() override {
        AutoreleasePool::getInstance().drain();
        TextureCache::getInstance().removeAllTextures();
        ResourceTest::TearDown();
    }
};

TEST_F(TMXTiledMapTest, EveryTileIsItsOwnLowerLeftSprite) {
    TMXTiledMap* map = TMXTiledMap::create("tmx/map_csv.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), Size(5, 4));
    EXPECT_EQ(map->getTileSize(), Size(24, 24));
    EXPECT_EQ(map->getContentSize(), Size(120, 96));
    TMXLayer* platform = map->getLayer("Platform");
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(map->getLayer("Nope"), nullptr);
    ASSERT_NE(map->getObjectGroup("HardCode"), nullptr);

    struct Cell {
        int col, row;
        uint32_t gid;
    };
    // Positions follow (col * 24, (rows - 1 - row) * 24) with row 0 at the top.
    for (Cell c : {Cell{4, 0, 2}, Cell{1, 1, 1}, Cell{3, 2, 2}, Cell{0, 3, 1}, Cell{2, 3, 1}}) {
        Sprite* tile = platform->getTileAt(Vec2(c.col, c.row));
        ASSERT_NE(tile, nullptr) << c.col << "," << c.row;
        EXPECT_EQ(platform->getTileGIDAt(Vec2(c.col, c.row)), c.gid);
        // Cell{4, 0, 2} is in the top row of four, so it sits at x = 4 * 24 = 96 and y = 3 * 24 =
        // 72.
        EXPECT_EQ(tile->getPosition(), Vec2(c.col * 24.f, (3 - c.row) * 24.f));
        EXPECT_EQ(tile->getAnchorPoint(), Vec2(0, 0));
        EXPECT_EQ(tile->getTag(), -1);
        EXPECT_EQ(tile->getBoundingBox(), Rect(c.col * 24.f, (3 - c.row) * 24.f, 24, 24));
        // Tile numbers start at 1 because 0 marks an empty cell, so gid 2 takes its picture from x
        // = 24 in the tileset image.
        EXPECT_EQ(tile->getTextureRect(), Rect((c.gid - 1) * 24.f, 0, 24, 24));
        EXPECT_EQ(tile->getTexture(), platform->getTexture());
    }
    // The first lookup is an empty cell inside the map, the next two lie just outside its 5
    // columns. All give null, and the log check below shows that none of them is reported.
    EXPECT_EQ(platform->getTileAt(Vec2(0, 0)), nullptr);
    EXPECT_EQ(platform->getTileAt(Vec2(5, 0)), nullptr);
    EXPECT_EQ(platform->getTileAt(Vec2(-1, 2)), nullptr);
    // Of the 20 cells only 8 have a sprite; empty cells cost no child node.
    EXPECT_EQ(platform->getChildrenCount(), 8u);
    EXPECT_TRUE(logs_.empty());
}

TEST_F(TMXTiledMapTest, TilesChangeOneByOne) {
    TMXTiledMap* map = TMXTiledMap::create("tmx/map_base64.tmx");
    ASSERT_NE(map, nullptr);
    TMXLayer* platform = map->getLayer("Platform");
    Sprite* tile = platform->getTileAt(Vec2(1, 3));
    Sprite* neighbour = platform->getTileAt(Vec2(2, 3));
    // The shift binds before the or, giving 131079: a tag that needs more than 16 bits must be
    // accepted.
    tile->setTag(2 << 16 | 7);
    tile->setVisible(false);
    EXPECT_TRUE(neighbour->isVisible());
    EXPECT_EQ(neighbour->getTag(), -1);
    // Set through the layer and read through the tile, which proves they share one texture. It is
    // set back afterwards because the change reaches every user of that texture.
    platform->getTexture()->setAliasTexParameters();
    EXPECT_FALSE(tile->getTexture()->isAntiAliased());
    platform->getTexture()->setAntiAliasTexParameters();

    platform->removeTileAt(Vec2(1, 3));
    EXPECT_EQ(platform->getTileAt(Vec2(1, 3)), nullptr);
    EXPECT_EQ(platform->getTileGIDAt(Vec2(1, 3)), 0u);
    // Removal through the general child call must empty the cell too, or the lookup would hand out
    // a sprite that has left the layer.
    platform->removeChild(neighbour);
    EXPECT_EQ(platform->getTileAt(Vec2(2, 3)), nullptr);
    platform->removeTileAt(Vec2(2, 3));  // already empty
    // Two sprites are gone from 8. The repeated removal of an empty cell must not take a third.
    EXPECT_EQ(platform->getChildrenCount(), 6u);
}

TEST_F(TMXTiledMapTest, LayersTakeZInFileOrder) {
    TMXTiledMap* map = TMXTiledMap::create("tmx/map_gzip.tmx");
    ASSERT_NE(map, nullptr);
    Node* missile = Node::create();
    // Added last but expected in the middle, so the missile's place comes from its z of 0: Deco
    // must not lie above that, and Platform must.
    map->addChild(missile, 0);
    const auto& children = map->getChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], map->getLayer("Deco"));
    EXPECT_EQ(children[1], missile);
    EXPECT_EQ(children[2], map->getLayer("Platform"));
}

TEST_F(TMXTiledMapTest, MissingTilesetImageGivesEmptyTilesAndBadMapsGiveNull) {
    auto info = TMXMapInfo::parse(R"(<map width="2" height="1" tilewidth="24" tileheight="24">)"
                                  R"(<tileset firstgid="1" tilewidth="24" tileheight="24">)"
                                  R"(<image source="Gone.png"/></tileset>)"
                                  R"(<layer name="Platform"><data encoding="csv">0,1</data></layer></map>)",
                                  "gone.tmx");
    ASSERT_TRUE(info);
    TMXTiledMap* map = TMXTiledMap::createWithInfo(*info);
    ASSERT_NE(map, nullptr);
    Sprite* tile = map->getLayer("Platform")->getTileAt(Vec2(1, 0));
    ASSERT_NE(tile, nullptr);
    // With no image to measure, the 24 x 24 size can only come from the map data, so code that
    // relies on tile boxes keeps working.
    EXPECT_EQ(tile->getBoundingBox(), Rect(24, 0, 24, 24));
    EXPECT_EQ(map->getLayer("Platform")->getTexture(), nullptr);
    EXPECT_FALSE(logs_.empty());

    EXPECT_EQ(TMXTiledMap::create("tmx/none.tmx"), nullptr);
}

// A map of one layer, w x h cells, of which the first `tiles` hold a tile.
std::optional<TMXMapInfo> filledMap(int w, int h, long tiles) {
    std::string csv;
    // Cells run row by row, and the first has no comma before it: 2 x 2 cells with 3 tiles give
    // "1,1,1,0". Widening to long keeps the product from overflowing int.
    for (long i = 0; i < long(w) * h; ++i) csv += i ? (i < tiles ? ",1" : ",0") : (tiles ? "1" : "0");
    return TMXMapInfo::parse("<map width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                                 R"(" tilewidth="24" tileheight="24">)"
                                 R"(<tileset firstgid="1" tilewidth="24" tileheight="24">)"
                                 R"(<image source="tiles.png"/></tileset>)"
                                 R"(<layer name="Platform"><data encoding="csv">)" +
                                 csv + "</data></layer></map>",
                             "tmx/big.tmx");
}

TEST_F(TMXTiledMapTest, MapsBeyondTheMemoryBudgetAreRefusedBeforeBuilding) {
    // The border lies between 180,000 and 185,000 tiles, where 64 MiB comes to about 373 and 363
    // bytes for each filled cell. A change in what a tile is reckoned to cost can move it and call
    // for new sizes here.
    const struct {
        int w, h;
        long tiles;
        bool built;
    } cases[] = {
        {102, 20, 2040, true},         // our widest stage, full
        {2000, 2000, 0, true},         // a huge empty map keeps only its cells
        {500, 360, 500 * 360, true},   // just under the budget
        {500, 370, 500 * 370, false},  // just over it
        {2000, 2000, 2000 * 2000, false},
    };
    for (const auto& c : cases) {
        auto info = filledMap(c.w, c.h, c.tiles);
        ASSERT_TRUE(info) << c.w << "x" << c.h;
        // Cleared after parsing, so that the last line found below comes from the build step.
        logs_.clear();
        TMXTiledMap* map = TMXTiledMap::createWithInfo(*info);
        EXPECT_EQ(map != nullptr, c.built) << c.w << "x" << c.h << " with " << c.tiles << " tiles";
        if (!c.built) {
            ASSERT_FALSE(logs_.empty());
            EXPECT_NE(logs_.back().find("more than the 64 MiB allowed"), std::string::npos) << logs_.back();
        }
        // Drained in each round so that one large map does not stay in memory while the next is
        // built.
        AutoreleasePool::getInstance().drain();
    }
}

// The colour is pasted into the XML unescaped, so it must hold no quotes or markup. The first cell
// is left empty and the second filled, which lets the drawing check see both bare background and a
// tile.
std::optional<TMXMapInfo> mapWithBackground(const std::string& colour) {
    return TMXMapInfo::parse(R"(<map width="2" height="1" tilewidth="24" tileheight="24" backgroundcolor=")" +
                                 colour +
                                 R"(">)"
                                 R"(<tileset firstgid="1" tilewidth="24" tileheight="24">)"
                                 R"(<image source="tiles.png"/></tileset>)"
                                 R"(<layer name="Platform"><data encoding="csv">0,1</data></layer></map>)",
                             "tmx/sky.tmx");
}

TEST_F(TMXTiledMapTest, BackgroundColourLiesUnderTheLayers) {
    struct Case {
        std::string attribute;
        std::optional<Color4B> colour;
        size_t logLines;
    };
    // Six digits are red, green, blue with full alpha; eight digits put alpha first, so
    // "#808FD3FF" has alpha 0x80. An empty value counts as no colour and is not logged, while a
    // wrong length or a non-hex digit logs one line.
    const Case cases[] = {
        {"#8fd3ff", Color4B(0x8F, 0xD3, 0xFF, 255), 0},
        {"#808FD3FF", Color4B(0x8F, 0xD3, 0xFF, 0x80), 0},
        {"", std::nullopt, 0},
        // Only decoration is lost: the map itself still loads.
        {"skyblue", std::nullopt, 1},
        {"#8fd3f", std::nullopt, 1},
        {"#8fd3fg", std::nullopt, 1},
    };
    for (const Case& c : cases) {
        logs_.clear();
        auto info = mapWithBackground(c.attribute);
        ASSERT_TRUE(info) << c.attribute;
        EXPECT_EQ(info->getBackgroundColor(), c.colour) << c.attribute;
        EXPECT_EQ(logs_.size(), c.logLines) << c.attribute;
    }

    HeadlessCanvas canvas;
    TMXTiledMap* map = TMXTiledMap::createWithInfo(*mapWithBackground("#8fd3ff"));
    ASSERT_NE(map, nullptr);
    canvas.draw(map);
    // The map is 48 wide: x = 12 falls in the empty cell and shows the background, x = 36 falls on
    // the tile that covers it, and x = 60 is past the map's edge, where the colour must not
    // spread.
    EXPECT_EQ(canvas.pixelAt(12, 12), Color4B(0x8F, 0xD3, 0xFF, 255));
    EXPECT_FALSE(canvas.pixelAt(36, 12) == Color4B(0x8F, 0xD3, 0xFF, 255));
    EXPECT_EQ(canvas.pixelAt(60, 12), Color4B(0, 0, 0, 255));
}

}  // namespace
}  // namespace eng
