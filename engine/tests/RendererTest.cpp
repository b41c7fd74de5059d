/*
 * Draws small generated textures and plain quads on a canvas without a window and reads single
 * pixels back. Each sprite test builds a node tree, hands its root to canvas.draw and then
 * compares pixels, while the quad test drives the renderer directly and has to present before it
 * reads. Positions count y upwards, so the larger y is the upper one on the picture. The
 * background is black, which makes a black pixel mean that nothing was drawn there.
 */
#include <gtest/gtest.h>

#include "HeadlessCanvas.h"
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

}  // namespace
}  // namespace eng
