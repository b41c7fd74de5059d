#pragma once

#include <string>

#include "engine/Ref.h"

namespace eng {
class MenuItemImage;
}

// The buttons the menu screens cannot do without (skip, speaker, back, the ending's button):
// unlike a plain image item, one whose pictures are missing is not made, so the screen
// that needs it fails to build instead of showing a button nobody can see.
class MenuButton {
public:
    // An item of the two pictures calling target->selector, or null (logged) when either
    // picture is missing or unreadable.
    static eng::MenuItemImage* create(const std::string& normalImage, const std::string& pressedImage,
                                      eng::Ref* target, eng::SEL_MENUHANDLER selector);
    // The same, of the device language's variants of the two pictures.
    static eng::MenuItemImage* createLocalized(const char* normalImage, const char* pressedImage,
                                               eng::Ref* target, eng::SEL_MENUHANDLER selector);
};
