#pragma once

#include "engine/Layer.h"

namespace eng {

// A layer filled with one colour, drawn from its lower-left corner. Its opacity starts at
// the colour's alpha; it never takes touches.
class LayerColor : public Layer {
public:
    // Sized to the screen.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    // Fills the content rectangle with the colour at the layer's opacity.
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    LayerColor() = default;
    bool initWithColor(const Color4B& color, float width, float height);
};

}  // namespace eng
