/*
 * Draws small trees of coloured squares into a HeadlessCanvas and reads single pixels back to see
 * which square ended up on top. Positions are relative to the parent and count from the lower left
 * corner. The trees are never entered into a running scene; the canvas draws whatever root it is
 * given.
 */
#include "EngineTest.h"
#include "HeadlessCanvas.h"
#include "engine/LayerColor.h"

namespace eng {
namespace {

constexpr Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kWhite(255, 255, 255, 255);

// Alpha is left out, so only the visible colour is compared.
bool same(const Color4B& a, const Color4B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

LayerColor* square(const Color4B& color, float x, float y, float size) {
    LayerColor* layer = LayerColor::create(color, size, size);
    layer->setPosition(x, y);
    return layer;
}

class DrawOrderTest : public EngineTest {
protected:
    HeadlessCanvas canvas;
};

TEST_F(DrawOrderTest, NegativeZFirstThenTheNodeThenTheRestInZAndInsertionOrder) {
    Node* root = Node::create();
    LayerColor* parent = square(kRed, 100, 100, 100);
    root->addChild(parent);
    parent->addChild(square(kGreen, 0, 0, 50), -1);    // under the parent
    parent->addChild(square(kBlue, 50, 0, 50), 1);     // over it
    parent->addChild(square(kGreen, 0, 50, 100), 2);   // added first of the z 2 pair
    parent->addChild(square(kWhite, 50, 50, 100), 2);  // drawn over its older sibling
    parent->addChild(square(kBlue, 0, -50, 50), -1);   // under, but outside the parent: seen
    canvas.draw(root);
    // The parent covers 100 to 200 both ways and hides the green child at 100 to 150, which has z
    // -1.
    EXPECT_TRUE(same(canvas.pixelAt(125, 125), kRed));
    EXPECT_TRUE(same(canvas.pixelAt(175, 125), kBlue));
    EXPECT_TRUE(same(canvas.pixelAt(125, 175), kGreen));
    // Both z 2 squares cover this point; the one added later wins.
    EXPECT_TRUE(same(canvas.pixelAt(175, 175), kWhite));
    EXPECT_TRUE(same(canvas.pixelAt(125, 75), kBlue));
}

TEST_F(DrawOrderTest, HiddenSubtreesAreSkippedAndOpacityDoesNotCascade) {
    Node* root = Node::create();
    // A black layer that is partly see-through; the red child on it must keep its full colour.
    LayerColor* tint = LayerColor::create(Color4B(0, 0, 0, 190));
    root->addChild(tint);
    tint->addChild(square(kRed, 300, 200, 40));
    LayerColor* hidden = square(kGreen, 0, 0, 100);
    hidden->addChild(square(kBlue, 50, 50, 20));
    root->addChild(hidden);
    hidden->setVisible(false);
    canvas.draw(root);
    EXPECT_TRUE(same(canvas.pixelAt(320, 220), kRed));
    // The hidden square's child would be blue here and the square itself green at 10,10; both
    // points stay black.
    EXPECT_TRUE(same(canvas.pixelAt(60, 60), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(same(canvas.pixelAt(10, 10), Color4B(0, 0, 0, 255)));
}

TEST_F(DrawOrderTest, AColourLayerFillsFromItsLowerLeftCornerAndCanBeResized) {
    LayerColor* layer = square(kWhite, 0, 0, 10);
    layer->setContentSize(Size(800, 480));
    canvas.draw(layer);
    EXPECT_TRUE(same(canvas.pixelAt(0, 0), kWhite));
    EXPECT_TRUE(same(canvas.pixelAt(799, 479), kWhite));
    layer->setPosition(400, 240);
    canvas.draw(layer);
    // White in the previous draw and black now, so each draw starts from a cleared canvas.
    EXPECT_TRUE(same(canvas.pixelAt(399, 239), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(same(canvas.pixelAt(401, 241), kWhite));
}

}  // namespace
}  // namespace eng
