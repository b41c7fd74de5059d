/*
 * Checks which file names FileUtils accepts and that it looks through the search paths in order.
 */
#include <gtest/gtest.h>

#include "engine/FileUtils.h"

namespace eng {
namespace {

TEST(FileUtils, NamesNeverLeaveTheSearchPaths) {
    struct Case {
        std::string name;
        bool safe;
    };
    // Two dots are refused only as a whole path part, not inside a name. The last name needs its
    // explicit length, or the string would end at the zero byte.
    const Case cases[] = {
        {"Tile_source.png", true}, {"maps/TMX_1_1.tmx", true},
        {"a..b.png", true},        {"..png", true},
        {"./x.png", true},         {"", false},
        {"/etc/passwd", false},    {"..", false},
        {"../x", false},           {"maps/../../x", false},
        {"maps/..", false},        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(FileUtils::isSafeName(c.name), c.safe) << c.name;
}

TEST(FileUtils, FirstSearchPathWins) {
    FileUtils& files = FileUtils::getInstance();
    // The search paths are shared by the whole process, so they are put back at the end.
    auto saved = files.getSearchPaths();
    files.setSearchPaths({"/nonexistent", TEST_DATA_DIR "/tmx", TEST_DATA_DIR});
    EXPECT_EQ(files.fullPathForFilename("tiles.tsx"), TEST_DATA_DIR "/tmx/tiles.tsx");
    // Found through the last path, after the first two have no such file.
    EXPECT_TRUE(files.isFileExist("tmx/tiles.tsx"));
    EXPECT_FALSE(files.isFileExist("tmx"));  // folders are not files
    EXPECT_FALSE(files.isFileExist("missing.png"));
    EXPECT_FALSE(files.isFileExist("../data/tmx/tiles.tsx"));
    auto text = files.getStringFromFile("tiles.tsx");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("<tileset"), std::string::npos);
    files.setSearchPaths(saved);
}

}  // namespace
}  // namespace eng
