#pragma once

#include <string>

#include "engine/MenuItemSprite.h"

namespace eng {

// A menu item made from image files: normal, pressed (selected) and optionally disabled.
// An empty name means no such image. A missing normal file still gives an item (empty, size
// 0) after a log line, so a lost asset never ends the game.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 Ref* target, SEL_MENUHANDLER selector);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, Ref* target, SEL_MENUHANDLER selector);

protected:
    MenuItemImage() = default;
};

}  // namespace eng
