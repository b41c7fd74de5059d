/*
 * Lays the world cards side by side on a strip, one window width apart, and shows one of them by
 * moving the strip sideways. The page shown lives in the static sCurrentIndex, which the arrows,
 * the focus steps and the dump share and which outlives the layer. The cards and buttons are built
 * first, then the page is opened, and the focus comes last because it needs the blocks and the
 * page. Arrow presses and focus steps across a page edge both go through slideCallback, while a
 * pressed block hands its world and stage to StageMap.
 */
#include "menus/StageSelectLayer.h"

#include <algorithm>
#include <string>

#include "app/PlatformHandler.h"
#include "app/StageMap.h"
#include "app/StageProgress.h"
#include "engine/Director.h"
#include "engine/FocusGroup.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "menus/MenuButton.h"
#include "menus/StageSelectFrameSprite.h"
#include "menus/StartupScene.h"
#include "menus/SubStageItem.h"

// The code here stores whole page numbers in it, so the casts to int and the == tests in openPage
// are exact.
float StageSelectLayer::sCurrentIndex = 0;
bool StageSelectLayer::sFirstVisit = true;

namespace {

struct PageImages {
    const char* title;
    const char* logo;
};

// Indexed by page, so entry 0 belongs to world 1. addPages reads entries 0 to kPages - 1, so a
// larger kPages needs more entries here.
const PageImages kPageImages[] = {{"StageSelect_title1.png", "StageSelect_logo1.png"},
                                  {"StageSelect_title2.png", "StageSelect_logo2.png"},
                                  {"StageSelect_title3.png", "StageSelect_logo3.png"},
                                  {"StageSelect_title4.png", "StageSelect_logo4.png"}};

// Selection layers built in this process; the dump tells one visit from the next by it.
long long builtLayers = 0;

constexpr int kFocusZOrder = 100;

}  // namespace

bool StageSelectLayer::init() {
    const bool built = eng::Layer::init() && buildLayout();
    // Every build counts towards an advert, a failed one too.
    PlatformHandler::getInstance()->paceInterstitialAd(GameConfig::AdEvent::Select);
    // Only a complete layer takes a number and registers its dump, since dumpState uses the strip
    // and both arrows without checking them.
    if (built) {
        visit_ = ++builtLayers;
        dump_.set([this](eng::TraceFields& fields) { dumpState(fields); });
    }
    return built;
}

bool StageSelectLayer::buildLayout() {
    const eng::Size window = eng::Director::getInstance().getWinSize();
    eng::LayerColor* white =
        eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), window.width, window.height);
    white->setPosition(0, 0);
    addChild(white, 0);
    eng::Sprite* background = eng::Sprite::create("StageSelector_bkg_gray.jpg");
    background->setPosition(window.width / 2, window.height / 2);
    addChild(background, 1);

    addPages(window);
    // Has to come before openPage, which may disable an arrow made here, and before addFocus,
    // which registers all three buttons.
    if (!addButtons(window)) return false;
    setKeypadEnabled(true);
    openPage(window.width);
    addFocus();
    return true;
}

// Looks three levels down from the strip: the cards, their children, and the items inside those.
// The cast keeps the stage blocks and drops whatever else is found there. A card that could not be
// made is simply absent, which makes the list shorter.
std::vector<SubStageItem*> StageSelectLayer::blocks() const {
    std::vector<SubStageItem*> found;
    for (eng::Node* card : getScrollLayer()->getChildren()) {
        for (eng::Node* child : card->getChildren()) {
            for (eng::Node* item : child->getChildren()) {
                if (auto* block = dynamic_cast<SubStageItem*>(item)) found.push_back(block);
            }
        }
    }
    // In play order, whatever the menus' order.
    std::sort(found.begin(), found.end(), [](const SubStageItem* a, const SubStageItem* b) {
        return StageId{a->getWorldNumber(), a->getStageNumber()}.linearNumber() <
               StageId{b->getWorldNumber(), b->getStageNumber()}.linearNumber();
    });
    // Neighbours in the list are now neighbours in play, which stepBlock relies on when it adds 1
    // or -1 to an index.
    return found;
}

void StageSelectLayer::addFocus() {
    focus_ = eng::FocusGroup::create();
    const std::vector<SubStageItem*> all = blocks();
    SubStageItem* start = nullptr;
    for (size_t i = 0; i < all.size(); ++i) {
        SubStageItem* block = all[i];
        const std::string name = "block-" + std::to_string(block->getWorldNumber()) + "-" +
                                 std::to_string(block->getStageNumber());
        // The list is captured by value because the local one is gone when addFocus returns; i is
        // the block's own place in it.
        focus_->addItem(block, name, [this, all, i](eng::NavCommand command) {
            if (command != eng::NavCommand::Left && command != eng::NavCommand::Right) return false;
            return stepBlock(all, i, command == eng::NavCommand::Right ? 1 : -1);
        });
        // The list is in play order, so the last match wins: with stages 1 to 4 of the page
        // enabled, start ends on stage 4.
        if (block->isEnabled() && block->getWorldNumber() == int(sCurrentIndex) + 1) start = block;
    }
    focus_->addItem(getLeftThumb(), "left");
    focus_->addItem(getRightThumb(), "right");
    focus_->addItem(backButton_, "back");
    // With no enabled block on the page, the focus starts on the back button.
    focus_->setFocus(start ? static_cast<eng::Node*>(start) : backButton_);
    addChild(focus_, kFocusZOrder);
}

bool StageSelectLayer::stepBlock(const std::vector<SubStageItem*>& all, size_t from, int step) {
    // Signed, because from is a size_t: a step back from index 0 has to give -1 and not wrap round
    // to a huge value.
    const long long next = static_cast<long long>(from) + step;
    // Only the direct neighbour is tried; when it is locked or past the end of the list, page and
    // focus stay as they are.
    if (next < 0 || next >= static_cast<long long>(all.size()) || !all[size_t(next)]->isEnabled())
        return false;
    SubStageItem* block = all[size_t(next)];
    // Past the page's first or last block: the page turns with the focus.
    const int page = block->getWorldNumber() - 1;
    // The arrow is passed as the sender because slideCallback reads the direction from its tag.
    // That call updates sCurrentIndex at once, so after a turn to the next page the second test
    // sees the new value and does not turn back.
    if (page > int(sCurrentIndex)) slideCallback(getRightThumb());
    if (page < int(sCurrentIndex)) slideCallback(getLeftThumb());
    focus_->setFocus(block);
    return true;
}

void StageSelectLayer::addPages(const eng::Size& window) {
    eng::Layer* scroll = eng::Layer::create();
    setScrollLayer(scroll);
    scroll->setContentSize(eng::Size(kPages * window.width, window.height));
    scroll->setPosition(0, 0);
    addChild(scroll, 1);
    setContentSize(eng::Size(kPages * window.width, window.height));

    for (int page = 0; page < kPages; ++page) {
        StageSelectFrameSprite* card =
            StageSelectFrameSprite::create(this, this, menu_selector(StageSelectLayer::gotoStageCallback),
                                           page + 1, kPageImages[page].title, kPageImages[page].logo);
        // A failed card leaves its page empty; the later pages keep their places because the
        // position comes from the page index.
        if (!card) {
            ENG_LOG_ERROR("stage selection: the card of world %d could not be made", page + 1);
            continue;
        }
        // Centres the card in its own stretch of the strip. In a window 800 wide, page 2 lies at
        // 400 + 1600 = 2000, and moving the strip to -1600 brings it to 400, the middle of the
        // window.
        card->setPosition(window.width / 2 + page * window.width, window.height / 2);
        scroll->addChild(card, 1);
    }
}

bool StageSelectLayer::addButtons(const eng::Size& window) {
    eng::Menu* buttons = eng::Menu::create();
    buttons->setPosition(0, 0);
    addChild(buttons, 2);
    setLeftThumb(
        makeThumb("StageSelect_moveleft.png", "StageSelect_moveleft_pressed.png", kLeftThumbTag, 77));
    buttons->addChild(getLeftThumb());
    setRightThumb(makeThumb("StageSelect_moveright.png", "StageSelect_moveright_pressed.png", kRightThumbTag,
                            window.width - 77));
    buttons->addChild(getRightThumb());

    eng::MenuItemImage* back = MenuButton::create("Thumb_back.png", "Thumb_back_pressed.png", this,
                                                  menu_selector(StageSelectLayer::menuBackCallback));
    if (!back) return false;
    back->setPosition(35, window.height - 30 - 5);
    buttons->addChild(back);
    backButton_ = back;
    return true;
}

void StageSelectLayer::openPage(float pageWidth) {
    if (sFirstVisit) {
        sFirstVisit = false;
        // A damaged store may hold a world below 1; the strip has pages 0 to 3 only.
        const int reached = eng::UserDefault::getInstance().getIntegerForKey("Played_To_Big", 1);
        // Worlds count from 1 and pages from 0: a stored 3 opens page 2, and a stored 9 is clamped
        // to world 4, page 3.
        sCurrentIndex = float(std::clamp(reached, 1, kPages) - 1);
    }
    // Set directly, without a slide, so the layer appears with its page already in place.
    getScrollLayer()->setPositionX(-sCurrentIndex * pageWidth);
    if (sCurrentIndex == 0) {
        getLeftThumb()->setEnabled(false);
    } else if (sCurrentIndex == kPages - 1) {
        getRightThumb()->setEnabled(false);
    }
}

eng::MenuItemSprite* StageSelectLayer::makeThumb(const char* image, const char* pressedImage, int tag,
                                                 float x) {
    eng::MenuItemImage* thumb =
        eng::MenuItemImage::create(image, pressedImage, this, menu_selector(StageSelectLayer::slideCallback));
    // A separate sprite of the same picture, so that fading it leaves the normal image at full
    // opacity.
    eng::Sprite* faded = eng::Sprite::create(image);
    faded->setOpacity(50);
    thumb->setDisabledImage(faded);
    // Both arrows share one callback, which tells them apart by this tag.
    thumb->setTag(tag);
    thumb->setPosition(x, 240);
    return thumb;
}

void StageSelectLayer::keyBackClicked() {
    menuBackCallback(nullptr);
}

void StageSelectLayer::slideCallback(eng::Ref* sender) {
    auto* thumb = dynamic_cast<eng::Node*>(sender);
    if (!thumb) return;
    const int page = int(sCurrentIndex);
    const int tag = thumb->getTag();
    // The page limits are tested here as well as shown by the arrows, so sCurrentIndex stays
    // within 0 to 3 even if an arrow is passed in at the end of the strip.
    if (tag == kRightThumbTag && page < kPages - 1) {
        slideTo(page + 1, -50);
        // Leaving an end of the strip wakes the arrow that was disabled there: going from page 0
        // to 1 enables the left one.
        if (page == 0) getLeftThumb()->setEnabled(true);
        // Changed when the slide starts, not when it ends, so a second press during the movement
        // counts from the new page.
        sCurrentIndex = float(page + 1);
        if (page + 1 == kPages - 1) getRightThumb()->setEnabled(false);
    } else if (tag == kLeftThumbTag && page > 0) {
        slideTo(page - 1, 50);
        if (page == kPages - 1) getRightThumb()->setEnabled(true);
        sCurrentIndex = float(page - 1);
        if (page - 1 == 0) getLeftThumb()->setEnabled(false);
    }
}

void StageSelectLayer::slideTo(int target, float overshoot) {
    eng::Layer* scroll = getScrollLayer();
    // The strip moves left as the page grows. For page 2 in a window 800 wide x is -1600; with an
    // overshoot of -50 the strip runs to -1650 in 0.4 s and settles at -1600 in another 0.1 s.
    const float x = -target * eng::Director::getInstance().getWinSize().width;
    const float y = scroll->getPositionY();
    scroll->runAction(eng::Sequence::create({eng::MoveTo::create(0.4f, eng::Vec2(x + overshoot, y)),
                                             eng::MoveTo::create(0.1f, eng::Vec2(x, y))}));
}

void StageSelectLayer::gotoStageCallback(eng::Ref* sender) {
    // A null sender, or one that is not a stage block, is ignored.
    auto* block = dynamic_cast<SubStageItem*>(sender);
    if (!block) return;
    eng::Trace::getInstance().emit("block", {{"world", static_cast<long long>(block->getWorldNumber())},
                                             {"stage", static_cast<long long>(block->getStageNumber())}});
    StageMap::sharedInstance()->gotoStage(block->getWorldNumber(), block->getStageNumber());
}

void StageSelectLayer::menuBackCallback(eng::Ref*) {
    eng::Director::getInstance().replaceScene(StartupScene::create());
}

void StageSelectLayer::dumpState(eng::TraceFields& fields) const {
    // A layer that is not running adds no fields at all.
    if (!isRunning()) return;
    // Per world, "1" for an enabled block and "0" for a locked one, stages 1 to 6.
    std::string blocks;
    for (eng::Node* card : getScrollLayer()->getChildren()) {
        // Stage n is character n - 1. With four cards and only stages 1 to 3 of world 1 enabled,
        // the field reads 111000|000000|000000|000000.
        std::string world = "000000";
        for (eng::Node* child : card->getChildren()) {
            for (eng::Node* item : child->getChildren()) {
                auto* block = dynamic_cast<SubStageItem*>(item);
                if (block && block->isEnabled()) world[block->getStageNumber() - 1] = '1';
            }
        }
        blocks += (blocks.empty() ? "" : "|") + world;
    }
    fields.emplace_back("visit", visit_);
    fields.emplace_back("page", static_cast<long long>(sCurrentIndex));
    // Adding 0 turns the -0 of page 0 into 0.
    fields.emplace_back("scrollX", static_cast<double>(getScrollLayer()->getPositionX()) + 0.0);
    fields.emplace_back("thumbL", getLeftThumb()->isEnabled());
    fields.emplace_back("thumbR", getRightThumb()->isEnabled());
    fields.emplace_back("blocks", blocks);
}
