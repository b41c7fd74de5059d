/*
 * Draws a filled rectangle, as large as the design window unless a size is given. Colour and
 * opacity are read at each draw, so later changes such as a fade show up.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace eng {

LayerColor* LayerColor::create(const Color4B& color) {
    Size size = Director::getInstance().getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    return autoreleasedIfInitialized(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Must come first: Layer::init fits the layer to the screen, and the requested size then
    // replaces that.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const Color3B& c = getColor();
    renderer.fillRect(getContentSize(), toWorld, Color4B(c.r, c.g, c.b, getOpacity()));
}

}  // namespace eng
