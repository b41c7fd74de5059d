/*
 * Shows one of up to three child nodes according to whether the item is enabled and selected. Each
 * change of image or state ends in updateImages, which makes one child visible and hides the
 * others. Missing images fall back to the normal one.
 */
#include "engine/MenuItemSprite.h"

#include "engine/Log.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, SEL_MENUHANDLER selector) {
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MENUHANDLER selector) {
    auto* item = new MenuItemSprite();
    return autoreleasedIfInitialized(item,
                                     item->initWithImages(normal, selected, disabled, target, selector));
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Ref* target,
                                    SEL_MENUHANDLER selector) {
    if (!normal) {
        ENG_LOG_WARN("MenuItemSprite: no normal image");
        return false;
    }
    if (!initWithTarget(target, selector)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Works on whichever slot is passed in. An image that already has a parent is refused and the slot
// keeps its old one; null just empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) return;
    if (image && image->getParent()) {
        ENG_LOG_WARN("MenuItemSprite: the image already has a parent");
        return;
    }
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // Puts the image's lower left corner on that of the item.
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
        addChild(image);
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (!image) {
        ENG_LOG_WARN("MenuItemSprite: the normal image cannot be removed");
        return;
    }
    replaceImage(normal_, image);
    // The item takes its size, and so its touch area in a Menu, from the normal image alone; a
    // larger selected image does not widen it.
    setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::updateImages() {
    Node* shown = normal_;
    // The disabled state wins over selection: a disabled item that is selected shows the disabled
    // image, or the normal one if there is none.
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selected_)
        shown = selected_;
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setVisible(image == shown);
}

}  // namespace eng
