/*
 * Checks that a menu item made from image files takes its size and its state images from them, and
 * what it does when a name is empty or a file is lost.
 */
#include <gtest/gtest.h>

#include "ResourceFolder.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"

namespace eng {
namespace {

TEST(MenuItemImage, FilesBecomeTheItemsImages) {
    ResourceFolder folder;
    folder.writeImage("Replay.png", 80, 40, std::vector<uint32_t>(80 * 40, 0xFF00FF00));
    folder.writeImage("Replay_pressed.png", 80, 40, std::vector<uint32_t>(80 * 40, 0xFF008000));
    folder.writeImage("Arrow_off.png", 30, 30, std::vector<uint32_t>(30 * 30, 0xFF808080));

    MenuItemImage* item =
        MenuItemImage::create("Replay.png", "Replay_pressed.png", "Arrow_off.png", nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    // The size comes from the normal image; the 30 x 30 disabled one has no say.
    EXPECT_EQ(item->getContentSize(), Size(80, 40));
    EXPECT_EQ(static_cast<Sprite*>(item->getSelectedImage())->getImageName(), "Replay_pressed.png");
    EXPECT_EQ(static_cast<Sprite*>(item->getDisabledImage())->getImageName(), "Arrow_off.png");

    MenuItemImage* plain = MenuItemImage::create("Replay.png", "", nullptr, nullptr);
    // An empty name means no image at all, so the result is null and not an empty sprite.
    EXPECT_EQ(plain->getSelectedImage(), nullptr);
    // A lost normal image still gives an item to place and tap: it is only empty.
    MenuItemImage* lost = MenuItemImage::create("Gone.png", "Replay_pressed.png", nullptr, nullptr);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getContentSize(), Size(0, 0));
    // No engine step runs here to empty the pool, so it is done by hand.
    AutoreleasePool::getInstance().drain();
}

}  // namespace
}  // namespace eng
