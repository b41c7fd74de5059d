/*
 * Builds a sprite menu item from image file names. The normal image is required, as initWithImages
 * fails on a null one, while the selected and disabled images are optional.
 */
#include "engine/MenuItemImage.h"

#include "engine/Sprite.h"

namespace eng {
namespace {

// An empty name means no image for that state, so no sprite is made and MenuItemSprite shows the
// normal one instead.
Sprite* imageOrNull(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     Ref* target, SEL_MENUHANDLER selector) {
    return create(normalImage, selectedImage, std::string(), target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, Ref* target,
                                     SEL_MENUHANDLER selector) {
    auto* item = new MenuItemImage();
    const bool made = item->initWithImages(Sprite::create(normalImage), imageOrNull(selectedImage),
                                           imageOrNull(disabledImage), target, selector);
    return autoreleasedIfInitialized(item, made);
}

}  // namespace eng
