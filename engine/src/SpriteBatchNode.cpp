/*
 * A node that keeps a texture alive for as long as it exists. The capacity is accepted but
 * ignored, and a null texture, as when an image cannot be loaded, still gives a batch node.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    return createWithTexture(TextureCache::getInstance().addImage(file), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, unsigned /*capacity*/) {
    auto* batch = new SpriteBatchNode();
    batch->init();
    if (texture) texture->retain();
    batch->texture_ = texture;
    batch->autorelease();
    return batch;
}

SpriteBatchNode::~SpriteBatchNode() {
    if (texture_) texture_->release();
}

}  // namespace eng
