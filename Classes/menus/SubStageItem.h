#pragma once

#include "engine/MenuItemSprite.h"

// One numbered stage block of a selection page. Locked blocks show a padlock and ignore taps;
// whether a block is locked is read from the saved progress once, when it is made.
class SubStageItem : public eng::MenuItemSprite {
public:
    // Null when the three images cannot form a menu item.
    static SubStageItem* create(int world, int stage, eng::Ref* target, eng::SEL_MENUHANDLER callback);

    int getWorldNumber() const { return world_; }
    int getStageNumber() const { return stage_; }

private:
    SubStageItem(int world, int stage) : world_(world), stage_(stage) {}
    // A block picture with the black stage number on its face.
    static eng::Node* numberedBlock(const char* image, int stage);

    const int world_;
    const int stage_;
};
