/*
 * Loads a sprite sheet and its list from a temporary folder and checks the frames by size and by
 * drawn pixels. The list in kAtlas and the picture from sheetPixels describe the same layout and
 * have to be changed together. SetUp writes both files, each test loads the list through the
 * shared frame cache, and sprites are then made by frame name. Lists that cannot be used must fail
 * as a whole, while single bad entries in a good list are only left out.
 */
#include <gtest/gtest.h>

#include "HeadlessCanvas.h"
#include "ResourceFolder.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace eng {
namespace {

constexpr uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, K = 0xFF000000;

// A 256 x 128 sheet: "plain" red 64 x 64 at the origin; "trimmed" a green 32 x 32 cut from
// the lower-right quarter of a 64 x 64 picture; "turned" a 32 x 64 picture (red above blue)
// stored turned clockwise as 64 x 32 (blue left, red right); two broken entries.
const char* kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>plain.png</key><dict>
      <key>frame</key><string>{{0,0},{64,64}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{0,0},{64,64}}</string>
      <key>sourceSize</key><string>{64,64}</string>
    </dict>
    <key>trimmed.png</key><dict>
      <key>frame</key><string>{{64,0},{32,32}}</string>
      <key>offset</key><string>{16,-16}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{32,32},{32,32}}</string>
      <key>sourceSize</key><string>{64,64}</string>
    </dict>
    <key>turned.png</key><dict>
      <key>frame</key><string>{{128,0},{32,64}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceColorRect</key><string>{{0,0},{32,64}}</string>
      <key>sourceSize</key><string>{32,64}</string>
    </dict>
    <key>broken.png</key><dict><key>frame</key><string>{{1,2}}</string></dict>
    <key>outside.png</key><dict><key>frame</key><string>{{240,0},{32,32}}</string></dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>Sheet.png</string>
    <key>size</key><string>{256,128}</string>
  </dict>
</dict></plist>
)";

std::vector<uint32_t> sheetPixels() {
    // Pixels that no frame uses stay 0, which is fully transparent.
    std::vector<uint32_t> pixels(256 * 128, 0);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 256; ++x) {
            uint32_t& p = pixels[size_t(y * 256 + x)];
            if (x < 64 && y < 64) p = R;
            if (x >= 64 && x < 96 && y < 32) p = G;
            // The list gives this frame its upright size of 32 x 64, but in the sheet it lies on
            // its side and takes 64 x 32, from x 128 to 191. A clockwise turn moves the top to the
            // right, so the red upper half is stored on the right.
            if (x >= 128 && x < 192 && y < 32) p = x < 160 ? B : R;
        }
    }
    return pixels;
}

// Alpha is left out of the comparison.
bool isColor(const Color4B& c, uint32_t argb) {
    return c.r == ((argb >> 16) & 0xFF) && c.g == ((argb >> 8) & 0xFF) && c.b == (argb & 0xFF);
}

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.writeImage("Sheet.png", 256, 128, sheetPixels());
        folder.writeText("Sheet.plist", kAtlas);
    }
    void TearDown() override { AutoreleasePool::getInstance().drain(); }
    // Declared before folder and therefore destroyed after it: the folder's destructor empties the
    // texture cache while the canvas still exists.
    HeadlessCanvas canvas;
    ResourceFolder folder;
};

TEST_F(SpriteFrameCacheTest, FramesKeepTheirOriginalSizeAndBrokenOnesAreSkipped) {
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("Sheet.plist"));
    struct Case {
        const char* name;
        Size size;
    };
    // The size is that of the picture before packing: trimmed.png reports 64 x 64 though only 32 x
    // 32 are stored, and turned.png reports its upright size.
    for (const Case& c :
         {Case{"plain.png", {64, 64}}, Case{"trimmed.png", {64, 64}}, Case{"turned.png", {32, 64}}}) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(c.name);
        EXPECT_EQ(sprite->getContentSize(), c.size) << c.name;
        EXPECT_EQ(sprite->getImageName(), c.name);
    }
    // This frame has one pair of numbers where a rectangle needs two.
    EXPECT_EQ(cache.getSpriteFrameByName("broken.png"), nullptr);
    // The frame would reach x = 240 + 32 = 272, beyond the sheet's width of 256.
    EXPECT_EQ(cache.getSpriteFrameByName("outside.png"), nullptr);
    // An unknown frame name still gives a sprite, with no size, rather than a null pointer.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("broken.png")->getContentSize(), Size(0, 0));
}

TEST_F(SpriteFrameCacheTest, TrimmedAndTurnedFramesAreDrawnWhereTheyWere) {
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sheet.plist"));
    Node* root = Node::create();
    Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed.png");
    trimmed->setPosition(100, 100);  // covers 68..132 both ways
    Sprite* turned = Sprite::createWithSpriteFrameName("turned.png");
    turned->setPosition(300, 100);  // covers 284..316 x 68..132
    root->addChild(trimmed);
    root->addChild(turned);
    canvas.draw(root);
    // The offset (16,-16) moves the centre of the kept part from (100, 100) to (116, 84), so it
    // covers 100 to 132 across and 68 to 100 upwards. The other quarters were cut away and let the
    // black background through.
    EXPECT_TRUE(isColor(canvas.pixelAt(116, 84), G));
    EXPECT_TRUE(isColor(canvas.pixelAt(84, 116), K));
    EXPECT_TRUE(isColor(canvas.pixelAt(116, 116), K));
    // Upright again, the red half lies above y = 100 and the blue half below it.
    EXPECT_TRUE(isColor(canvas.pixelAt(300, 120), R));
    EXPECT_TRUE(isColor(canvas.pixelAt(300, 80), B));
    // Drawn without turning it back, the frame would be 64 wide, cover 268 to 332 and show here.
    EXPECT_TRUE(isColor(canvas.pixelAt(320, 100), K));
}

TEST_F(SpriteFrameCacheTest, UnusableListsLoadNothing) {
    // This list has good frames but names a picture that was never written. The first match of the
    // search is the textureFileName entry, the only place where the sheet is named.
    folder.writeText("NoTexture.plist",
                     std::string(kAtlas).replace(std::string(kAtlas).find("Sheet.png"), 9, "None.png"));
    folder.writeText("NotAList.plist", "<plist><dict><key>frames</key>");
    folder.writeText("NoFrames.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>");
    for (const char* list : {"NoTexture.plist", "NotAList.plist", "NoFrames.plist", "Missing.plist"})
        EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(list)) << list;
    // plain.png is a sound entry in the list without a texture, so finding it would mean that
    // frames stay registered although the load failed.
    EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("plain.png"), nullptr);
}

}  // namespace
}  // namespace eng
