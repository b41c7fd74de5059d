/*
 * Makes a numbered stage button from three pictures and enables it according to the player's
 * permission for that stage.
 */
#include "menus/SubStageItem.h"

#include <string>

#include "app/PermissionManager.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

SubStageItem* SubStageItem::create(int world, int stage, eng::Ref* target, eng::SEL_MENUHANDLER callback) {
    auto* item = new SubStageItem(world, stage);
    const bool made =
        item->initWithImages(numberedBlock("StageSelect_tinyblock.png", stage),
                             numberedBlock("StageSelect_tinyblock_pressed.png", stage),
                             eng::Sprite::create("StageSelect_tinyblock_locked.png"), target, callback);
    // The item is not yet in the autorelease pool here, so a failed one has to be deleted by hand.
    if (!made) {
        delete item;
        return nullptr;
    }
    item->setEnabled(PermissionManager::getSharedInstance()->isStageAllowed(world, stage));
    return eng::autoreleased(item);
}

eng::Node* SubStageItem::numberedBlock(const char* image, int stage) {
    eng::Sprite* block = eng::Sprite::create(image);
    eng::LabelTTF* number = eng::LabelTTF::create(std::to_string(stage), "Trebuchet MS", 50);
    // Without a label the block is returned unnumbered; without a block the result is null.
    if (block && number) {
        number->setColor(eng::Color3B(0, 0, 0));
        number->setPosition(38, 42);
        block->addChild(number);
    }
    return block;
}
