/*
 * Makes an image menu item only after both of its pictures have loaded into the texture cache,
 * with the localized form turning the two names into resource file names first and then passing
 * the same check.
 */
#include "menus/MenuButton.h"

#include "app/LocalizeManager.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/TextureCache.h"

eng::MenuItemImage* MenuButton::create(const std::string& normalImage, const std::string& pressedImage,
                                       eng::Ref* target, eng::SEL_MENUHANDLER selector) {
    // Loaded, not only looked up: an unreadable picture fails the button just as a missing one.
    eng::TextureCache& textures = eng::TextureCache::getInstance();
    for (const std::string* image : {&normalImage, &pressedImage}) {
        // The loop stops at the first picture that fails, so the log names just that one even when
        // both are bad, and no item is made yet.
        if (!textures.addImage(*image)) {
            ENG_LOG_ERROR("menu: the button picture %s could not be loaded", image->c_str());
            return nullptr;
        }
    }
    return eng::MenuItemImage::create(normalImage, pressedImage, target, selector);
}

eng::MenuItemImage* MenuButton::createLocalized(const char* normalImage, const char* pressedImage,
                                                eng::Ref* target, eng::SEL_MENUHANDLER selector) {
    return create(LocalizeManager::makeResourceFileName(normalImage),
                  LocalizeManager::makeResourceFileName(pressedImage), target, selector);
}
