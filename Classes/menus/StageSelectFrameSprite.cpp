/*
 * Builds one world's card for the stage selection: create loads the frame picture, then addPage
 * lays the title, the block menu and the logo over it. The title and logo are placed from the
 * card's width, so the picture has to be loaded before addPage runs.
 */
#include "menus/StageSelectFrameSprite.h"

#include "app/LocalizeManager.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "menus/SubStageItem.h"

StageSelectFrameSprite* StageSelectFrameSprite::create(eng::Node*, eng::Ref* target,
                                                       eng::SEL_MENUHANDLER callback, int world,
                                                       const std::string& titleImage,
                                                       const std::string& logoImage) {
    auto* card = new StageSelectFrameSprite();
    if (!card->init()) {
        delete card;
        return nullptr;
    }
    // A lost card picture leaves the card empty; its blocks still work.
    card->initWithFile("StageSelect_frame.png");
    card->addPage(target, callback, world, titleImage, logoImage);
    return eng::autoreleased(card);
}

void StageSelectFrameSprite::addPage(eng::Ref* target, eng::SEL_MENUHANDLER callback, int world,
                                     const std::string& titleImage, const std::string& logoImage) {
    const float width = getContentSize().width;

    eng::Sprite* title = eng::Sprite::create(LocalizeManager::makeResourceFileName(titleImage.c_str()));
    title->setPosition(width / 2, 246);
    addChild(title, 1);

    eng::Menu* blocks = eng::Menu::create();
    blocks->setPosition(0, 0);
    addChild(blocks, 1);
    // Column by column, so the menu's order is 1, 4, 2, 5, 3, 6.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 2; ++row) {
            // Row 0 holds stages 1 to 3 and row 1 stages 4 to 6: row 1, column 2 gives 1 * 3 + 2 +
            // 1 = 6.
            const int stage = row * 3 + column + 1;
            SubStageItem* block = SubStageItem::create(world, stage, target, callback);
            // A block that fails leaves a gap; the others keep their places, since each position
            // comes from its own row and column.
            if (!block) {
                ENG_LOG_ERROR("stage block %d-%d could not be made", world, stage);
                continue;
            }
            // Stage 6 (column 2, row 1) lands at 164 + 184 = 348, 180 - 93 = 87.
            block->setPosition(164 + 92 * column, 180 - 93 * row);
            blocks->addChild(block);
        }
    }

    eng::Sprite* logo = eng::Sprite::create(logoImage);
    logo->setPosition(width - 107, 68);
    addChild(logo, 1);
}
