#pragma once

#include <string>

#include "engine/Node.h"

namespace eng {

class Texture;

// A container for sprites that share one texture. It draws its children like any node
// does (the renderer batches on its own); children keep their own tag, z-order,
// visibility and position in the batch's space. The capacity is a hint: it grows.
class SpriteBatchNode : public Node {
public:
    // The batch of an image file. A missing image is logged and the batch still holds
    // children (with no texture of its own).
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture* texture, unsigned capacity = 29);
    ~SpriteBatchNode() override;

    // Null when the image was missing.
    Texture* getTexture() const { return texture_; }

private:
    SpriteBatchNode() = default;
    Texture* texture_ = nullptr;  // retained
};

}  // namespace eng
