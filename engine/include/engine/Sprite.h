#pragma once

#include <string>

#include "engine/Node.h"

namespace eng {

class SpriteFrame;
class Texture;

// A node that shows one picture: an image file, part of a texture or an atlas frame.
// Centred on its position by default; mirror it with a negative scale. The picture can be
// changed at any time with the init functions: only the texture, the region and the
// content size change, everything else (tag, position, scale, rotation, visibility,
// children, running actions) stays.
class Sprite : public Node {
public:
    // An empty sprite: no picture, size 0 until one is set.
    static Sprite* create();
    // The sprite of an image file. A missing file logs once and gives an empty sprite, so a
    // lost asset shows nothing instead of ending the game.
    static Sprite* create(const std::string& file);
    // The whole texture, or a region of it (texture pixels, origin top left).
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache; an unknown name gives an empty sprite.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    // Show another picture in place. Each returns false (and leaves the sprite empty) when
    // the picture does not exist.
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect);
    // The sprite's size becomes the frame's original size and its image name the frame's
    // name; animations show their frames with it.
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);
    // The frame shown, or null for an empty sprite.
    SpriteFrame* getDisplayFrame() const { return frame_; }
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    Texture* getTexture() const;
    // The region shown, in texture pixels; (0, 0, 0, 0) when empty.
    Rect getTextureRect() const;
    // The file or frame name of the picture last set, also when it was missing; empty for
    // pictures given as textures.
    const std::string& getImageName() const { return imageName_; }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    Sprite();
    bool init() override;
    // Shows frame, or nothing for null, and records name.
    void showFrame(SpriteFrame* frame, const std::string& name);

private:
    SpriteFrame* frame_ = nullptr;  // retained
    std::string imageName_;
};

}  // namespace eng
