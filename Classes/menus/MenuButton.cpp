/*
 * Makes menu buttons only after finding both of their pictures. createLocalized swaps in the
 * language's file names and then goes through create, so one check serves both.
 */
#include "menus/MenuButton.h"

#include "app/LocalizeManager.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"

eng::MenuItemImage* MenuButton::create(const std::string& normalImage, const std::string& pressedImage,
                                       eng::Ref* target, eng::SEL_MENUHANDLER selector) {
    const eng::FileUtils& files = eng::FileUtils::getInstance();
    // The list holds pointers to avoid copying the two strings.
    for (const std::string* image : {&normalImage, &pressedImage}) {
        if (!files.isFileExist(*image)) {
            ENG_LOG_ERROR("menu: the button picture %s is missing", image->c_str());
            return nullptr;
        }
    }
    return eng::MenuItemImage::create(normalImage, pressedImage, target, selector);
}

eng::MenuItemImage* MenuButton::createLocalized(const char* normalImage, const char* pressedImage,
                                                eng::Ref* target, eng::SEL_MENUHANDLER selector) {
    // Each name is resolved separately, so a picture without a variant falls back to its plain
    // file while the other stays localized.
    return create(LocalizeManager::makeResourceFileName(normalImage),
                  LocalizeManager::makeResourceFileName(pressedImage), target, selector);
}
