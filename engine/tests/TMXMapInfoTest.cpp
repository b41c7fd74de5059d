/*
 * Checks the reading of tile maps: one map stored in several encodings must give the same result,
 * and a table of damaged maps must be refused with a single log line naming the map. The encoding
 * test reads files from the test data folder, while the damaged maps are built in memory from a
 * small 2 x 2 frame by mapWith. The last test hands one of the map files to an external program
 * and inspects the picture it makes, which checks the test data itself and not the parser.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ResourceTest.h"
#include "engine/TMXMapInfo.h"

namespace eng {
namespace {

// The expected tiles of a 5 x 4 layer, row by row from the top, with 0 for an empty cell. Column x
// of row y is entry y * 5 + x, so (4, 0) is entry 4 with tile 2, and (0, 3) is entry 15 with tile
// 1.
const std::vector<uint32_t> kPlatform = {0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 2, 0, 1, 1, 1, 1, 1};

class TMXMapInfoTest : public ResourceTest {};

// Takes the search path and log capture from the fixture and adds the name part of the map file as
// a parameter.
class TMXEncodingTest : public TMXMapInfoTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TMXEncodingTest, EveryEncodingLoadsTheSameMap) {
    auto map = TMXMapInfo::parseFile(std::string("tmx/map_") + GetParam() + ".tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getMapSize(), Size(5, 4));
    EXPECT_EQ(map->getTileSize(), Size(24, 24));
    ASSERT_EQ(map->getLayers().size(), 2u);
    EXPECT_EQ(map->getLayers()[0].name, "Deco");
    const TMXLayerInfo* platform = map->getLayer("Platform");
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->gids, kPlatform);  // flip flags masked off
    EXPECT_EQ(platform->getGid(4, 0), 2u);
    EXPECT_EQ(platform->getGid(0, 3), 1u);

    ASSERT_EQ(map->getTilesets().size(), 1u);
    const TMXTilesetInfo& set = map->getTilesets()[0];
    // The image path comes out relative to the search path, with the map's own folder in front.
    EXPECT_EQ(set.imageSource, "tmx/tiles.png");
    EXPECT_EQ(set.tileCount, 2u);
    // Numbering starts at firstgid, so gid 2 is the second tile and begins 24 pixels to the right.
    EXPECT_EQ(set.getRectForGid(2), Rect(24, 0, 24, 24));

    const TMXObjectGroup* hardCode = map->getObjectGroup("HardCode");
    ASSERT_NE(hardCode, nullptr);
    ASSERT_EQ(hardCode->getObjects().size(), 2u);
    const Value& ledge = hardCode->getObjects()[0];
    // 96 px map height - 48 - 24: the bottom-left origin.
    EXPECT_FLOAT_EQ(ledge["x"].asFloat(), 24);
    EXPECT_FLOAT_EQ(ledge["y"].asFloat(), 24);
    EXPECT_FLOAT_EQ(ledge["width"].asFloat(), 72);
    // Read as text, the computed position has no decimals, although it can also be read as a
    // float.
    EXPECT_EQ(ledge["y"].asString(), "24");
    EXPECT_FLOAT_EQ(ledge["speed"].asFloat(), 2.5f);
    EXPECT_EQ(ledge["label"].asString(), "12");
    EXPECT_EQ(ledge["label"].asInt(), 12);
    // Tile objects are stored by their bottom edge already.
    EXPECT_FLOAT_EQ(hardCode->getObject("coin")["y"].asFloat(), 24);
    EXPECT_TRUE(logs_.empty());
}

INSTANTIATE_TEST_SUITE_P(Encodings, TMXEncodingTest,
                         ::testing::Values("csv", "base64", "zlib", "gzip", "external"));

// Two tiles of 24 x 24 side by side in a 48 x 24 image, so 1 and 2 are the only tile numbers a
// layer may use besides 0.
const char* const kTileset =
    R"(<tileset firstgid="1" name="t" tilewidth="24" tileheight="24" tilecount="2" columns="2">)"
    R"(<image source="tiles.png" width="48" height="24"/></tileset>)";

// Wraps the given elements in a 2 x 2 map, so a layer without its own size needs exactly four
// tiles. An empty second argument gives a map without a tile set.
std::string mapWith(const std::string& inner, const std::string& tileset = kTileset) {
    return R"(<map orientation="orthogonal" width="2" height="2" tilewidth="24" tileheight="24">)" + tileset +
           inner + "</map>";
}

struct BadMap {
    const char* what;
    std::string xml;
};

TEST_F(TMXMapInfoTest, DamagedMapsAreRefusedWithOneLogLine) {
    // Most cases differ from a valid map in one point. The CSV layers hold 3 or 5 tiles where 4
    // are needed, the unknown gid is 3 where the set ends at 2, and the huge layer would have
    // 60000 * 60000 = 3,600,000,000 tiles, more than a signed 32-bit number can hold.
    const BadMap cases[] = {
        {"bad XML", "<map width='2'"},
        {"not a map", "<tileset/>"},
        {"no size", R"(<map tilewidth="24" tileheight="24"/>)"},
        {"isometric",
         R"(<map orientation="isometric" width="2" height="2" tilewidth="24" tileheight="24"/>)"},
        {"too few CSV tiles", mapWith(R"(<layer name="P"><data encoding="csv">1,2,1</data></layer>)")},
        {"too many CSV tiles", mapWith(R"(<layer name="P"><data encoding="csv">1,2,1,1,1</data></layer>)")},
        {"CSV junk", mapWith(R"(<layer name="P"><data encoding="csv">1,x,1,1</data></layer>)")},
        {"short base64", mapWith(R"(<layer name="P"><data encoding="base64">AQAAAA==</data></layer>)")},
        {"bad base64", mapWith(R"(<layer name="P"><data encoding="base64">!!!!</data></layer>)")},
        {"zlib garbage",
         mapWith(R"(<layer name="P"><data encoding="base64" compression="zlib">AAAA</data></layer>)")},
        {"zstd",
         mapWith(R"(<layer name="P"><data encoding="base64" compression="zstd">AAAA</data></layer>)")},
        {"unknown gid", mapWith(R"(<layer name="P"><data encoding="csv">1,2,3,0</data></layer>)")},
        {"gid without tile set",
         mapWith(R"(<layer name="P"><data encoding="csv">1,0,0,0</data></layer>)", "")},
        {"no data", mapWith(R"(<layer name="P"/>)")},
        {"absolute image", mapWith("", R"(<tileset firstgid="1" tilewidth="24" tileheight="24">)"
                                       R"(<image source="/etc/passwd"/></tileset>)")},
        {"image outside", mapWith("", R"(<tileset firstgid="1" tilewidth="24" tileheight="24">)"
                                      R"(<image source="../../secret.png"/></tileset>)")},
        {"tsx outside", mapWith("", R"(<tileset firstgid="1" source="../x.tsx"/>)")},
        {"missing tsx", mapWith("", R"(<tileset firstgid="1" source="nowhere.tsx"/>)")},
        {"huge layer", R"(<map width="60000" height="60000" tilewidth="24" tileheight="24">)"
                       R"(<layer name="P"><data encoding="csv">0</data></layer></map>)"},
        {"too many tiles in all",
         [] {
             // Each layer is fine alone; together they pass the budget.
             std::string zeros(1500 * 1500 * 2 - 1, ',');
             // Every second character becomes a zero and commas stay between them. The length 1500
             // * 1500 * 2 - 1 makes the text end on a zero, without a trailing comma.
             for (size_t k = 0; k < zeros.size(); k += 2) zeros[k] = '0';
             std::string layer = R"(<layer name="P" width="1500" height="1500"><data encoding="csv">)" +
                                 zeros + "</data></layer>";
             // Each layer has 2,250,000 tiles by its own width and height, so the two together ask
             // for 4,500,000.
             return mapWith(layer + layer);
         }()},
        {"negative size", R"(<map width="-2" height="2" tilewidth="24" tileheight="24"/>)"},
    };
    for (const BadMap& bad : cases) {
        logs_.clear();
        // The map text comes from memory; the path is passed so that the message can name the map.
        EXPECT_FALSE(TMXMapInfo::parse(bad.xml, "tmx/bad.tmx")) << bad.what;
        // Stops the test on a wrong count, because the next line reads the first entry.
        ASSERT_EQ(logs_.size(), 1u) << bad.what;
        EXPECT_NE(logs_[0].find("tmx/bad.tmx"), std::string::npos) << logs_[0];
    }
}

TEST_F(TMXMapInfoTest, XmlTilesAndMissingGroupsAndLayers) {
    auto map = TMXMapInfo::parse(
        mapWith(
            R"(<layer name="Deco"><data><tile gid="2"/><tile/><tile gid="2147483649"/><tile/></data></layer>)"),
        "m.tmx");
    ASSERT_TRUE(map);
    // A tile without a gid is an empty cell and becomes 0. 2147483649 is 2^31 + 1: the highest bit
    // is a flip flag, and masking it off leaves tile 1.
    EXPECT_EQ(map->getLayer("Deco")->gids, (std::vector<uint32_t>{2, 0, 1, 0}));
    // Asking for a layer or group the map lacks gives a null pointer and is no error.
    EXPECT_EQ(map->getLayer("Platform"), nullptr);
    EXPECT_EQ(map->getObjectGroup("HardCode"), nullptr);
}

TEST_F(TMXMapInfoTest, TiledRendersOurMap) {
    // The program is optional on the machine, so its absence skips the test instead of failing it.
    if (std::system("command -v tmxrasterizer >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmxrasterizer absent";
    // The process id in the name keeps test runs at the same time from writing the same file.
    auto png =
        std::filesystem::temp_directory_path() / ("gullible-tmx-" + std::to_string(::getpid()) + ".png");
    // The offscreen platform lets the Qt program run without a display.
    std::string command = std::string("QT_QPA_PLATFORM=offscreen tmxrasterizer '") + TEST_DATA_DIR +
                          "/tmx/map_zlib.tmx' '" + png.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    SDL_Surface* image = IMG_Load(png.c_str());
    ASSERT_NE(image, nullptr);
    // The PNG may load in various pixel layouts; after this conversion each pixel is four bytes in
    // the order red, green, blue, alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    // 5 tiles of 24 pixels make 120 across, and 4 make 96 down.
    EXPECT_EQ(rgba->w, 120);
    EXPECT_EQ(rgba->h, 96);
    // The bottom row is all tile 1 (orange); the top-left corner is empty.
    auto pixel = [rgba](int x, int y) {
        // Rows are pitch bytes apart, which can be more than the width times 4.
        return static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    };
    // (60, 90) lies in column 60 / 24 = 2 of row 90 / 24 = 3, the filled bottom row. Here y counts
    // down from the top of the picture.
    EXPECT_EQ(pixel(60, 90)[0], 200);
    EXPECT_EQ(pixel(60, 90)[1], 120);
    // (30, 10) is column 1 of the top row, an empty cell, so its alpha must be 0.
    EXPECT_EQ(pixel(30, 10)[3], 0);
    // The conversion made a second surface, so both have to be freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
    std::filesystem::remove(png);
}

}  // namespace
}  // namespace eng
