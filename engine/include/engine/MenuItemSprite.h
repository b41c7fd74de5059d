#pragma once

#include "engine/MenuItem.h"

namespace eng {

// A menu item shown by image nodes: the normal one, the selected one while pressed, the
// disabled one while disabled (the normal one stands in for a missing image). The images
// are children drawn from the item's lower-left corner; the item takes the normal image's size.
class MenuItemSprite : public MenuItem {
public:
    // Null when there is no normal image.
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, SEL_MENUHANDLER selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  SEL_MENUHANDLER selector);

    // Replaces an image; the old one is removed from the item. Null clears it (not for normal).
    virtual void setNormalImage(Node* image);
    virtual void setSelectedImage(Node* image);
    virtual void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    // These also show the image of the new state.
    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

protected:
    MenuItemSprite() = default;
    bool initWithImages(Node* normal, Node* selected, Node* disabled, Ref* target, SEL_MENUHANDLER selector);

private:
    // Puts image in place of slot's image.
    void replaceImage(Node*& slot, Node* image);
    // Shows the image of the item's state, hides the others.
    void updateImages();

    Node* normal_ = nullptr;  // children of the item
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace eng
