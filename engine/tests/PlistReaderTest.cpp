/*
 * Checks three parts of reading property lists: whole documents turned into a tree of values,
 * geometry strings turned into points, sizes and rectangles, and the conversions between value
 * types. The document tests run in a fixture that points the file search at the test data and
 * gathers log lines in logs_, so they can demand silence for good input and exactly one line for
 * bad input. The geometry and conversion tests touch neither files nor logs and use plain TEST.
 */
#include <gtest/gtest.h>

#include "ResourceTest.h"
#include "engine/PlistReader.h"

namespace eng {
namespace {

class PlistReaderTest : public ResourceTest {};

// sample.plist is written by python's plistlib (make_fixtures.py).
TEST_F(PlistReaderTest, ReadsWhatPlistlibWrote) {
    auto root = PlistReader::readFile("plist/sample.plist");
    ASSERT_TRUE(root);
    ValueMap deep{{"deeper", Value(ValueVector{Value(false)})}};
    // The entry of 1LL << 40 is 1099511627776, which does not fit in 32 bits, so it fails if
    // integers are cut down on the way.
    ValueMap expected{
        {"name", Value("Hero & <friends>")},
        {"unicode", Value("勇者 ゆうしゃ")},
        {"count", Value(42)},
        {"negative", Value(-7)},
        {"big", Value(1LL << 40)},
        {"ratio", Value(24.0)},
        {"friction", Value(0.35)},
        {"on", Value(true)},
        {"off", Value(false)},
        {"empty", Value("")},
        {"frame", Value("{{2,4},{48,72}}")},
        {"list", Value(ValueVector{Value(1), Value(2.5), Value("three"), Value(ValueVector{Value(true)}),
                                   Value(ValueMap{{"deep", Value(deep)}})})},
        {"nothing", Value(ValueMap{})},
    };
    EXPECT_EQ(*root, Value(expected));
    EXPECT_EQ(PlistReader::parseRect((*root)["frame"].asString()), Rect(2, 4, 48, 72));
    EXPECT_TRUE(logs_.empty());
}

TEST_F(PlistReaderTest, BrokenListsGiveNothingAndOneLogLine) {
    // Each text breaks one rule: cut off, key without value, value without key, letters after
    // digits, a number above the 64-bit range, a word as a real, an unknown element, or no value
    // at all.
    const char* cases[] = {
        "",
        "<plist><dict><key>a</key>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>no key</string></dict></plist>",
        "<plist><integer>12abc</integer></plist>",
        "<plist><integer>99999999999999999999</integer></plist>",
        "<plist><real>fast</real></plist>",
        "<plist><banana/></plist>",
        "<plist/>",
    };
    for (const char* xml : cases) {
        // Cleared for each text, so the count of one belongs to this text alone.
        logs_.clear();
        EXPECT_FALSE(PlistReader::parse(xml, "broken.plist")) << xml;
        EXPECT_EQ(logs_.size(), 1u) << xml;
    }
    logs_.clear();
    EXPECT_FALSE(PlistReader::readFile("plist/missing.plist"));
    EXPECT_EQ(logs_.size(), 1u);
}

TEST_F(PlistReaderTest, DeepNestingIsRefusedNotOverflowed) {
    std::string xml;
    // The nesting is well formed, 5000 opened and 5000 closed, so only its depth can be the reason
    // for the refusal.
    for (int i = 0; i < 5000; ++i) xml += "<array>";
    for (int i = 0; i < 5000; ++i) xml += "</array>";
    EXPECT_FALSE(PlistReader::parse(xml));
}

TEST(PlistGeometry, PointsAndRects) {
    EXPECT_EQ(PlistReader::parsePoint("{3,-4.5}"), Vec2(3, -4.5f));
    EXPECT_EQ(PlistReader::parsePoint(" { 1 , 2 } "), Vec2(1, 2));
    EXPECT_EQ(PlistReader::parseSize("{48,72}"), Size(48, 72));
    EXPECT_EQ(PlistReader::parseRect("{{0, 1}, {2, 3}}"), Rect(0, 1, 2, 3));
    // Both parsers get each text, so a new entry must be neither a valid point nor a valid
    // rectangle.
    for (const char* bad :
         {"", "{1}", "{1,2", "1,2", "{1,2}x", "{a,b}", "{inf,1}", "{{1,2},{3}}", "{{1,2}}"}) {
        EXPECT_FALSE(PlistReader::parsePoint(bad)) << bad;
        EXPECT_FALSE(PlistReader::parseRect(bad)) << bad;
    }
}

TEST(ValueConversion, ReadsAcrossTypes) {
    EXPECT_EQ(Value("3").asInt(), 3);
    // The fraction is cut off, not rounded: 2.75 gives 2.
    EXPECT_EQ(Value("2.75").asInt(), 2);
    EXPECT_FLOAT_EQ(Value("2.75").asFloat(), 2.75f);
    EXPECT_EQ(Value(12.5).asString(), "12.5");
    EXPECT_EQ(Value(0.1).asString(), "0.1");
    EXPECT_EQ(Value(7).asString(), "7");
    EXPECT_TRUE(Value(1).asBool());  // shape files store isSensor as an integer
    EXPECT_FALSE(Value("0").asBool());
    EXPECT_TRUE(Value("true").asBool());
    // 1e300 is far outside the range of int, and the answer is 0, as it is for text that is no
    // number.
    EXPECT_EQ(Value(1e300).asInt(), 0);
    EXPECT_EQ(Value("x").asInt(), 0);
    EXPECT_TRUE(Value(5).asDictionary().empty());
    EXPECT_TRUE(Value(ValueMap{})["missing"].isNull());
}

}  // namespace
}  // namespace eng
