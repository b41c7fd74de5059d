#include <gtest/gtest.h>

#include <algorithm>

#include "HeadlessCanvas.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace eng {
namespace {

constexpr uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, K = 0xFF000000;

// Alpha is not compared, only the three colour channels.
bool sameColor(const Color4B& a, uint32_t argb) {
    return a.r == ((argb >> 16) & 0xFF) && a.g == ((argb >> 8) & 0xFF) && a.b == (argb & 0xFF);
}

class RendererTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so what the pool releases goes while the
    // canvas still exists.
    void TearDown() override { AutoreleasePool::getInstance().drain(); }
    HeadlessCanvas canvas;
};

// A picture in quarters (red green / blue white) scaled to 40 x 40 around (200, 200): where
// each quarter lands shows the y flip, mirroring and the sense of rotation at once.
TEST_F(RendererTest, QuartersLandWhereTheTransformPutsThem) {
    // 16 pixels wide: SDL's software triangles sample tiny textures coarsely.
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pixels.push_back(y < 8 ? (x < 8 ? R : G) : (x < 8 ? B : W));
    Texture* quarters = HeadlessCanvas::makeTexture("test/quarters", 16, 16, pixels);
    // Nearest sampling keeps the quarters from blending at their borders, so the colours can be
    // compared exactly.
    quarters->setAliasTexParameters();
    struct Case {
        const char* what;
        float scaleX, scaleY, rotation;
        uint32_t upperLeft, upperRight, lowerLeft, lowerRight;
    };
    // Turned by 90, the blue lower left quarter moves to the upper left and the red upper left one
    // to the upper right, hence B, R, W, G. A turn in the other sense would give the last row.
    const Case cases[] = {
        {"upright", 2.5f, 2.5f, 0, R, G, B, W},       {"mirrored across", -2.5f, 2.5f, 0, G, R, W, B},
        {"upside down", 2.5f, -2.5f, 0, B, W, R, G},  {"turned clockwise", 2.5f, 2.5f, 90, B, R, W, G},
        {"turned back", 2.5f, 2.5f, -90, G, W, R, B},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        Sprite* sprite = Sprite::createWithTexture(quarters);
        sprite->setPosition(200, 200);
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        sprite->setRotation(c.rotation);
        root->addChild(sprite);
        canvas.draw(root);
        // The picture is 16 * 2.5 = 40 pixels wide, so each quarter is 20 wide and a point 10 away
        // from (200, 200) on both axes is its middle.
        EXPECT_TRUE(sameColor(canvas.pixelAt(190, 210), c.upperLeft)) << c.what;
        EXPECT_TRUE(sameColor(canvas.pixelAt(210, 210), c.upperRight)) << c.what;
        EXPECT_TRUE(sameColor(canvas.pixelAt(190, 190), c.lowerLeft)) << c.what;
        EXPECT_TRUE(sameColor(canvas.pixelAt(210, 190), c.lowerRight)) << c.what;
        // The picture covers 180 to 220, so these four points lie 3 pixels beyond its edges and
        // must still be black.
        for (auto [x, y] : {std::pair{177, 200}, {223, 200}, {200, 177}, {200, 223}})
            EXPECT_TRUE(sameColor(canvas.pixelAt(x, y), K)) << c.what << " outside at " << x << "," << y;
    }
}

TEST_F(RendererTest, TintAndOpacityModulateThePicture) {
    Texture* white = HeadlessCanvas::makeTexture("test/white", 1, 1, {W});
    Node* root = Node::create();
    Sprite* tinted = Sprite::createWithTexture(white);
    tinted->setPosition(100, 100);
    tinted->setNodeScale(20);
    tinted->setColor(Color3B(0, 255, 0));
    Sprite* faded = Sprite::createWithTexture(white);
    faded->setPosition(300, 100);
    faded->setNodeScale(20);
    faded->setOpacity(128);
    root->addChild(tinted);
    root->addChild(faded);
    canvas.draw(root);
    EXPECT_TRUE(sameColor(canvas.pixelAt(100, 100), G));
    // White at opacity 128 over black gives 255 * 128 / 255 = 128; the tolerance of 2 leaves room
    // for rounding in the blend.
    const Color4B half = canvas.pixelAt(300, 100);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.g, 128, 2);
}

TEST_F(RendererTest, SolidQuadsBlendByTheirAlpha) {
    const Vec2 corners[4] = {Vec2(10, 10), Vec2(60, 10), Vec2(60, 40), Vec2(10, 40)};
    Renderer& renderer = canvas.renderer();
    renderer.clear(Color4B(0, 0, 0, 255));
    renderer.fillQuad(corners, Color4B(0, 0, 255, 128));
    canvas.present();
    EXPECT_NEAR(canvas.pixelAt(30, 20).b, 128, 2);
    // The quad ends at y = 40, so y = 45 keeps the cleared colour.
    EXPECT_EQ(canvas.pixelAt(30, 45).b, 0);
}

// Black and white texels stretched 50 times: nearest keeps a hard edge, linear blends.
TEST_F(RendererTest, FilteringFollowsTheTexture) {
    Texture* edge = HeadlessCanvas::makeTexture("test/edge", 2, 1, {K, W});
    Node* root = Node::create();
    Sprite* sprite = Sprite::createWithTexture(edge);
    sprite->setPosition(400, 240);
    sprite->setNodeScale(50);
    root->addChild(sprite);

    // The filter is changed on the texture between two draws of the same sprite, so the second
    // draw must pick it up without a new sprite.
    edge->setAliasTexParameters();
    canvas.draw(root);
    EXPECT_EQ(canvas.pixelAt(395, 240).r, 0);
    EXPECT_EQ(canvas.pixelAt(405, 240).r, 255);

    edge->setAntiAliasTexParameters();
    canvas.draw(root);
    // The sprite spans x 350 to 450, with the texel centres at 375 and 425. At 395 a linear blend
    // is 20 / 50 = 0.4 of the way to white, about 102, well inside the limits.
    EXPECT_GT(canvas.pixelAt(395, 240).r, 40);
    EXPECT_LT(canvas.pixelAt(395, 240).r, 215);
}

// Regions of a sheet 208 texels wide, each column its own colour, copied texel for texel at
// every column, either way round: SDL must read each region's own columns, not the one before
// (53 / 208 * 208 is a hair under 53 in floats).
TEST_F(RendererTest, ARegionShowsItsOwnTexels) {
    constexpr int kWide = 208, kTile = 24;
    std::vector<uint32_t> columns;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < kWide; ++x) columns.push_back(0xFF000000u | uint32_t(x) << 16 | uint32_t(y) << 8);
    Texture* sheet = HeadlessCanvas::makeTexture("test/columns", kWide, 2, columns);
    for (int left = 0; left + kTile <= kWide; ++left) {
        for (const float mirror : {1.0f, -1.0f}) {
            Node* root = Node::create();
            Sprite* tile = Sprite::createWithTexture(sheet, Rect(float(left), 0, kTile, 2));
            tile->setPosition(412, 241);
            tile->setScaleX(mirror);
            root->addChild(tile);
            canvas.draw(root);
            const int first = mirror > 0 ? left : left + kTile - 1,
                      last = mirror > 0 ? left + kTile - 1 : left;
            EXPECT_EQ(canvas.pixelAt(400, 240).r, first) << "left " << left << ", mirrored " << (mirror < 0);
            EXPECT_EQ(canvas.pixelAt(423, 240).r, last) << "left " << left << ", mirrored " << (mirror < 0);
        }
    }
}

// A 32 x 32 picture, opaque but for one clear pixel at (28, 3): a region counts as opaque
// when neither it nor the ring of texels around it (which linear filtering reads) has one.
TEST_F(RendererTest, OpaqueRegionsAreThoseWithoutAClearPixelNearby) {
    std::vector<uint32_t> pixels(32 * 32, W);
    pixels[3 * 32 + 28] = 0x00FFFFFF;
    Texture* texture = HeadlessCanvas::makeTexture("test/almost-opaque", 32, 32, pixels);
    Texture* solid = HeadlessCanvas::makeTexture("test/opaque", 32, 32, std::vector<uint32_t>(32 * 32, W));
    struct Case {
        const char* what;
        Texture* texture;
        Rect region;
        bool opaque;
    };
    const Case cases[] = {
        {"whole, with the clear pixel", texture, Rect(0, 0, 32, 32), false},
        {"left half", texture, Rect(0, 0, 16, 32), true},
        {"the clear pixel's quarter", texture, Rect(16, 0, 16, 16), false},
        {"lower half", texture, Rect(0, 16, 32, 16), true},
        {"a texel from the clear pixel", texture, Rect(20, 4, 8, 8), false},
        {"whole, no clear pixel", solid, Rect(0, 0, 32, 32), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.texture->isOpaque(c.region), c.opaque) << c.what;
}

// What is sent to SDL: nothing wholly off the screen, nothing wholly under an opaque rectangle
// drawn later; with the shortcuts off, everything.
TEST_F(RendererTest, OnlyWhatCanBeSeenIsSent) {
    Texture* opaque =
        HeadlessCanvas::makeTexture("test/opaque-48", 48, 48, std::vector<uint32_t>(48 * 48, R));
    std::vector<uint32_t> holed(48 * 48, R);
    holed[0] = 0;
    Texture* clear = HeadlessCanvas::makeTexture("test/holed-48", 48, 48, holed);
    // A white layer over the whole screen with one picture over it, scaled to 800 x 480 or not.
    struct Case {
        const char* what;
        Texture* picture;
        Vec2 position;
        bool coversScreen;
        uint8_t opacity;
        bool shortcuts;
        unsigned sent;
    };
    const Case cases[] = {
        {"opaque picture over the whole layer", opaque, Vec2(400, 240), true, 255, true, 1},
        {"the same, shortcuts off", opaque, Vec2(400, 240), true, 255, false, 2},
        {"picture with a clear pixel", clear, Vec2(400, 240), true, 255, true, 2},
        {"faded picture", opaque, Vec2(400, 240), true, 254, true, 2},
        {"picture over part of the layer", opaque, Vec2(400, 240), false, 255, true, 2},
        {"picture off the right edge", opaque, Vec2(825, 240), false, 255, true, 1},
        {"picture just on the right edge", opaque, Vec2(823, 240), false, 255, true, 2},
        {"picture below the screen, shortcuts off", opaque, Vec2(400, -30), false, 255, false, 2},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        root->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 800, 480));
        Sprite* sprite = Sprite::createWithTexture(c.picture);
        sprite->setPosition(c.position.x, c.position.y);
        if (c.coversScreen) {
            sprite->setScaleX(800.0f / 48);
            sprite->setScaleY(480.0f / 48);
        }
        sprite->setOpacity(c.opacity);
        root->addChild(sprite);
        canvas.renderer().setShortcuts(c.shortcuts);
        canvas.draw(root);
        EXPECT_EQ(canvas.renderer().drawCalls(), c.sent) << c.what;
        // Red over the white layer where the picture lies, white elsewhere.
        const uint8_t green = canvas.pixelAt(700, 100).g;
        if (c.coversScreen) {
            EXPECT_LE(green, 2) << c.what;
        } else {
            EXPECT_EQ(green, 255) << c.what;
        }
    }
}

// Rectangles a fraction of a point apart: an opaque one hides another only where it surely
// paints every pixel of it, whatever the rounding at its edges.
TEST_F(RendererTest, AnOpaqueRectangleHidesOnlyWhatItSurelyCovers) {
    struct Case {
        const char* what;
        Rect under, over;
        unsigned sent;
    };
    const Case cases[] = {
        {"the same rectangle", Rect(100.4f, 100.4f, 300, 200), Rect(100.4f, 100.4f, 300, 200), 2},
        {"a point inside on every side", Rect(101, 101, 298, 198), Rect(100, 100, 300, 200), 1},
        {"half a point inside", Rect(100.5f, 100.5f, 299, 199), Rect(100, 100, 300, 200), 2},
        {"both over the screen's edge", Rect(-20, 300, 200, 200), Rect(-10, 200, 300, 400), 1},
        {"sticking out one side", Rect(90, 101, 200, 100), Rect(100, 100, 300, 200), 2},
    };
    const auto corners = [](const Rect& r, Vec2 out[4]) {
        out[0] = Vec2(r.getMinX(), r.getMinY());
        out[1] = Vec2(r.getMaxX(), r.getMinY());
        out[2] = Vec2(r.getMaxX(), r.getMaxY());
        out[3] = Vec2(r.getMinX(), r.getMaxY());
    };
    for (const Case& c : cases) {
        Vec2 under[4], over[4];
        corners(c.under, under);
        corners(c.over, over);
        Renderer& renderer = canvas.renderer();
        renderer.clear(Color4B(0, 0, 0, 255));
        renderer.fillQuad(under, Color4B(255, 0, 0, 255));
        renderer.fillQuad(over, Color4B(0, 0, 255, 255));
        canvas.present();
        EXPECT_EQ(renderer.drawCalls(), c.sent) << c.what;
    }
}

// A picture mostly clear, with one faint pixel and an opaque corner: its visible parts hold
// every pixel that is not clear, and none of them is wholly clear.
TEST_F(RendererTest, VisiblePartsHoldEveryPixelThatShows) {
    const int w = 40, h = 28;
    std::vector<uint32_t> pixels(size_t(w) * h, 0x00FFFFFF);
    pixels[9 * w + 13] = 0x01000000;
    for (int y = 0; y < 16; ++y)
        for (int x = 24; x < w; ++x) pixels[size_t(y) * w + x] = R;
    pixels[20 * w + 39] = 0x80FF0000;
    Texture* texture = HeadlessCanvas::makeTexture("test/parts", w, h, pixels);
    const auto shows = [&](int x, int y) { return (pixels[size_t(y) * w + x] >> 24) != 0; };
    for (const Rect& region : {Rect(0, 0, float(w), float(h)), Rect(5, 3, 30, 20)}) {
        const std::vector<Rect> parts = texture->visibleParts(region);
        const auto inPart = [&](int x, int y) {
            return std::count_if(parts.begin(), parts.end(), [&](const Rect& part) {
                return x >= part.getMinX() && x < part.getMaxX() && y >= part.getMinY() && y < part.getMaxY();
            });
        };
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool inside = x >= region.getMinX() && x < region.getMaxX() && y >= region.getMinY() &&
                                    y < region.getMaxY();
                const long expected = inside && shows(x, y) ? 1 : 0;
                if (inside && !shows(x, y)) continue;  // a part is whole blocks: it may hold clear pixels
                EXPECT_EQ(inPart(x, y), expected) << "at " << x << "," << y;
            }
        }
        // Parts are whole blocks of the picture: one cut by the region may be clear inside it.
        if (region.size.width < w) continue;
        for (const Rect& part : parts) {
            bool any = false;
            for (int y = int(part.getMinY()); y < int(part.getMaxY()); ++y)
                for (int x = int(part.getMinX()); x < int(part.getMaxX()); ++x) any = any || shows(x, y);
            EXPECT_TRUE(any) << "a clear part at " << part.getMinX() << "," << part.getMinY();
        }
    }
}

// A translucent rectangle over every shade of a gradient, blended by SDL (shortcuts off) and
// straight into the headless surface (on): the same pixels to the bit.
TEST_F(RendererTest, TranslucentRectanglesBlendAsSdlDoes) {
    std::vector<uint32_t> gradient;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            gradient.push_back(0xFF000000u | uint32_t(x * 17) << 16 | uint32_t(y * 17) << 8 |
                               uint32_t((x ^ y) * 17));
    Texture* shades = HeadlessCanvas::makeTexture("test/shades", 16, 16, gradient);
    shades->setAliasTexParameters();
    const Color4B colors[] = {Color4B(0, 0, 0, 190), Color4B(10, 200, 30, 77), Color4B(255, 255, 255, 1),
                              Color4B(3, 4, 5, 254)};
    for (const Color4B& color : colors) {
        std::vector<Color4B> frames[2];
        for (bool shortcuts : {false, true}) {
            Node* root = Node::create();
            Sprite* under = Sprite::createWithTexture(shades);
            under->setAnchorPoint(Vec2(0, 0));
            under->setNodeScale(16);
            root->addChild(under);
            root->addChild(LayerColor::create(color, 200, 200));
            canvas.renderer().setShortcuts(shortcuts);
            canvas.draw(root);
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) frames[shortcuts].push_back(canvas.pixelAt(x, y));
        }
        EXPECT_TRUE(frames[0] == frames[1]) << "alpha " << int(color.a);
    }
}

// Two frames in turn: the second, drawn only where it differs from the first, must match the
// same frame drawn whole and plainly.
TEST_F(RendererTest, AFrameDrawnWhereItChangedMatchesTheWholeFrame) {
    Texture* red = HeadlessCanvas::makeTexture("test/red-32", 32, 32, std::vector<uint32_t>(32 * 32, R));
    red->setAliasTexParameters();
    std::vector<uint32_t> ring(32 * 32, 0x80FFFFFF);
    for (int i = 0; i < 32 * 32; i += 3) ring[size_t(i)] = B;
    Texture* blue = HeadlessCanvas::makeTexture("test/ring-32", 32, 32, ring);
    // A picture scaled under the one that moves, a translucent layer over both; perhaps one
    // unscaled at a fraction of a pixel, which the software renderer copies cut to whole pixels.
    struct Scene {
        Vec2 moving;
        Color4B layer;
        bool scaledShown;
        Vec2 fractional = Vec2(0, 0);
    };
    struct Case {
        const char* what;
        Scene first, second;
    };
    const Case cases[] = {
        {"a picture moved by whole pixels",
         {Vec2(100, 100), Color4B(0, 0, 0, 0), false},
         {Vec2(140, 120), Color4B(0, 0, 0, 0), false}},
        {"moved over a scaled picture",
         {Vec2(300, 200), Color4B(0, 0, 0, 0), true},
         {Vec2(310, 205), Color4B(0, 0, 0, 0), true}},
        {"moved to a fraction of a pixel",
         {Vec2(100, 100), Color4B(0, 0, 0, 0), true},
         {Vec2(100.4f, 99.7f), Color4B(0, 0, 0, 0), true}},
        {"under a translucent layer",
         {Vec2(100, 100), Color4B(20, 40, 60, 190), true},
         {Vec2(116, 100), Color4B(20, 40, 60, 190), true}},
        {"the layer's colour changed",
         {Vec2(100, 100), Color4B(20, 40, 60, 190), true},
         {Vec2(100, 100), Color4B(60, 40, 20, 100), true}},
        {"the scaled picture gone",
         {Vec2(300, 200), Color4B(0, 0, 0, 0), true},
         {Vec2(300, 200), Color4B(0, 0, 0, 0), false}},
        {"moved over a picture at a fraction of a pixel",
         {Vec2(500, 300), Color4B(0, 0, 0, 0), false, Vec2(520.4f, 310.6f)},
         {Vec2(505, 302), Color4B(0, 0, 0, 0), false, Vec2(520.4f, 310.6f)}},
        {"moved over one hanging off the top at a fraction",
         {Vec2(600, 460), Color4B(0, 0, 0, 0), false, Vec2(620.6f, 478.3f)},
         {Vec2(604, 462), Color4B(0, 0, 0, 0), false, Vec2(620.6f, 478.3f)}},
    };
    const auto build = [&](const Scene& scene) {
        Node* root = Node::create();
        if (scene.scaledShown) {
            Sprite* scaled = Sprite::createWithTexture(blue);
            scaled->setPosition(310.5f, 210);
            scaled->setNodeScale(3.3f);
            root->addChild(scaled);
        }
        if (scene.fractional.x > 0) {
            Sprite* still = Sprite::createWithTexture(blue);
            still->setPosition(scene.fractional.x, scene.fractional.y);
            root->addChild(still);
        }
        Sprite* moving = Sprite::createWithTexture(red);
        moving->setPosition(scene.moving.x, scene.moving.y);
        root->addChild(moving);
        if (scene.layer.a) root->addChild(LayerColor::create(scene.layer, 800, 480));
        return root;
    };
    const auto pixels = [&] {
        std::vector<Color4B> all;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 800; ++x) all.push_back(canvas.pixelAt(x, y));
        return all;
    };
    for (const Case& c : cases) {
        canvas.renderer().setShortcuts(true);
        canvas.draw(build(c.first));
        canvas.draw(build(c.second));
        const std::vector<Color4B> quick = pixels();
        canvas.renderer().setShortcuts(false);
        canvas.draw(build(c.second));
        EXPECT_TRUE(quick == pixels()) << c.what;
    }
    // A frame just like the last sends nothing.
    canvas.renderer().setShortcuts(true);
    canvas.draw(build(cases[0].first));
    canvas.draw(build(cases[0].first));
    EXPECT_EQ(canvas.renderer().drawCalls(), 0u);
}

}  // namespace
}  // namespace eng
