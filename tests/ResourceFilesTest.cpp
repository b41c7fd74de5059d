// The built data files read back through the engine's own readers: the hero atlas, the body
// outline and the string tables.
#include <gtest/gtest.h>

#include <string>

#include "engine/FileUtils.h"
#include "engine/HeadlessBackend.h"
#include "engine/PlistReader.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

class ResourceFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        ASSERT_TRUE(backend_.isReady());
    }
    void TearDown() override { eng::AutoreleasePool::getInstance().drain(); }

    eng::HeadlessBackend backend_;
};

TEST_F(ResourceFilesTest, HeroAtlasGivesTenFramesOfOneSize) {
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Hero_image.plist"));
    for (const char* pose : {"walk_left_1", "walk_left_2", "walk_right_1", "walk_right_2", "jump_left",
                             "jump_right", "idle_left", "idle_right", "cry_left", "cry_right"}) {
        const std::string name = std::string("Hero_") + pose + ".png";
        ASSERT_NE(eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name), nullptr) << name;
        // Start positions and save points are the 48-point frame's lower-left corner.
        EXPECT_EQ(eng::Sprite::createWithSpriteFrameName(name)->getContentSize(), eng::Size(48, 48)) << name;
    }
}

// What the outline must be is checked on the source; here: the engine reads it as written.
TEST_F(ResourceFilesTest, HeroOutlineReadsAsOnePolygonBody) {
    std::optional<eng::Value> shape = eng::PlistReader::readFile("Hero.plist");
    ASSERT_TRUE(shape.has_value());
    const eng::Value& fixtures = (*shape)["bodies"]["Hero_idle"]["fixtures"];
    ASSERT_EQ(fixtures.asArray().size(), 1u);
    const eng::Value& fixture = fixtures.asArray()[0];
    const eng::Value& polygon = fixture["polygons"].asArray().at(0);
    ASSERT_EQ(polygon.asArray().size(), 6u);
    for (const eng::Value& vertex : polygon.asArray())
        EXPECT_TRUE(eng::PlistReader::parsePoint(vertex.asString()).has_value()) << vertex.asString();
}

TEST_F(ResourceFilesTest, StringTablesReadWithTheirTexts) {
    struct Case {
        const char* file;
        const char* appName;
    };
    for (const Case& c : {Case{"i18n_en.plist", "Gullible"}, Case{"i18n_zh.plist", "轻信大冒险"},
                          Case{"i18n_ja.plist", "だまされ大冒険"}}) {
        std::optional<eng::Value> table = eng::PlistReader::readFile(c.file);
        ASSERT_TRUE(table.has_value()) << c.file;
        EXPECT_EQ((*table)["app_name"].asString(), c.appName) << c.file;
    }
}

}  // namespace
