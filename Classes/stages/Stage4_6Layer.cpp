/*
 * Builds the crushing screen of stage 4-6 and turns swipes, one button tap and the hero's touches
 * into its outcome. initStageProps places the blocks and saws and fills the members that the rest
 * relies on. touchesEnded feeds slide, which counts swipes down per block, changes the block's
 * speed and, with both counters used up, sets blocksStopped_ and queues the right column's burst.
 * hiddenBtnCallback sets hiddenBtnPressed_; onLeftSaw reads both flags to choose between opening
 * the left column and death. Bursts run as cached jobs rather than directly from input or contact
 * handlers.
 */
#include "stages/Stage4_6Layer.h"

#include <string>

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/TMXTiledMap.h"
#include "engine/TextureCache.h"
#include "engine/Trace.h"
#include "physics/Player.h"
#include "physics/ThornyObject.h"

namespace {

// Lower than kBlockZOrder, so the blocks are drawn over the saws.
constexpr int kSawZOrder = 10;
constexpr int kBlockZOrder = 11;
constexpr int kSawsPerColumn = 10;
constexpr float kSawSpacing = 48;
constexpr float kFloorSawFirstX = 1632;
constexpr float kFloorSawLastX = 2424;
constexpr float kFloorSawSpacing = 24;
constexpr float kFloorY = 96;
// Where block top's lower edge starts.
constexpr float kBlockTopStartY = 384;
// Half the height of a column: 10 saws at 48 points apart span 480.
constexpr float kBurstY = 240;
// Metres per second: 24 points per second at 24 points per metre.
constexpr float kBlockSpeed = 1.0f;
constexpr float kBrakedSpeed = 0.5f;
// A swipe must travel more than this far vertically.
constexpr float kSwipeDistance = 80;
constexpr float kHiddenBtnScale = 0.6f;
constexpr float kHiddenBtnBelowTop = 300;
constexpr float kBottomTextBelowTop = 30;
// Both centres are in block top's own coordinates, so the pictures travel with the block.
const eng::Vec2 kFaceCentre(200, 75);
const eng::Vec2 kTopTextCentre(450, 70);

float screenWidth() {
    return eng::Director::getInstance().getWinSize().width;
}

}  // namespace

// The array has to exist before the first touch, because touchesEnded uses it without a null
// check.
Stage4_6Layer::Stage4_6Layer() {
    setTouchAlreadyHandledArray(TouchArray::create());
}

// Passing null to each setter releases the retained array. The blocks and the button are plain
// pointers owned by their parents, so nothing is released for them here.
Stage4_6Layer::~Stage4_6Layer() {
    setLeftSawArray(nullptr);
    setRightSawArray(nullptr);
    setTouchAlreadyHandledArray(nullptr);
}

void Stage4_6Layer::setLeftSawArray(ThornyArray* saws) {
    eng::assignRetained(leftSawArray_, saws);
}

void Stage4_6Layer::setRightSawArray(ThornyArray* saws) {
    eng::assignRetained(rightSawArray_, saws);
}

void Stage4_6Layer::setTouchAlreadyHandledArray(TouchArray* touches) {
    eng::assignRetained(touchAlreadyHandledArray_, touches);
}

// --- building --------------------------------------------------------------------------------

void Stage4_6Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    if (eng::TMXTiledMap* map = getTileMap()) {
        for (const auto& text : {std::make_pair("Stage4_6_hello1.png", eng::Vec2(288, 288)),
                                 std::make_pair("Stage4_6_hello2.png", eng::Vec2(1920, 288))}) {
            GameObject* sign = GameObject::create();
            if (!sign) continue;
            sign->initWithFile(LocalizeManager::makeResourceFileName(text.first));
            sign->setLeftBottomPostion(text.second);
            map->addChild(sign, 0);
        }
    }
    // The block hangs from its top left corner, so its upper edge starts level with the floor at
    // 96 and rises from there.
    setBlockBottom(addBlock("Stage4_6_block_bottom.png", &GameObject::setLeftTopPostion,
                            eng::Vec2(kMiddleScreenX, kFloorY), kBlockSpeed, GameObject::kTypeStageProp,
                            kBlockBottomTag));
    // Must follow setBlockBottom: it reads blockBottom_ and measures it to place the text and the
    // button.
    complementBottom();
    // The facing edges start 384 - 96 = 288 points apart and close at 24 + 24 = 48 points per
    // second, so without a swipe they meet after 6 s.
    setBlockTop(addBlock("Stage4_6_block_top.png", &GameObject::setLeftBottomPostion,
                         eng::Vec2(kMiddleScreenX, kBlockTopStartY), -kBlockSpeed, GameObject::kTypeThorny,
                         kBlockTopTag));
    complementTop();
    // The left column is placed by its left corners and the right one by its right corners, so
    // both stand just inside the middle screen's edges.
    setLeftSawArray(
        addSawColumn("Saw_48x12_left.png", &GameObject::setLeftBottomPostion, kMiddleScreenX, kLeftSawTag));
    setRightSawArray(addSawColumn("Saw_48x12_right.png", &GameObject::setRightBottomPostion,
                                  screenWidth() + kMiddleScreenX, kRightSawTag));
    eng::Texture* floorSaw = eng::TextureCache::getInstance().addImage("Saw2_24x12_bottom.png");
    // Right corners run 1632, 1656 and so on to 2424: 33 steps, hence 34 saws. The values are
    // whole numbers that a float holds exactly, so the <= does reach the last one.
    for (float x = kFloorSawFirstX; x <= kFloorSawLastX; x += kFloorSawSpacing)
        addSaw(floorSaw, &GameObject::setRightBottomPostion, eng::Vec2(x, kFloorY), kLastStageTag);
}

// The place argument picks which corner setter receives corner, so one builder serves a block hung
// from its top and one standing on its bottom.
GameObject* Stage4_6Layer::addBlock(const char* image, void (GameObject::*place)(const eng::Vec2&),
                                    eng::Vec2 corner, float speed, int type, int tag) {
    GameObject* block = GameObject::create();
    if (!block) return nullptr;
    block->initWithFile(image);
    (block->*place)(corner);
    block->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    // The type is set before the speed, since Box2D ignores a velocity given to a static body. A
    // kinematic body then keeps that velocity, unaffected by gravity or by the hero's weight.
    if (b2Body* body = block->getBody()) body->SetType(b2_kinematicBody);
    setBlockSpeed(block, speed);
    setStageTag(block, tag);
    block->setType(type);
    addChild(block, kBlockZOrder);
    getPropsArray()->addObject(block);
    return block;
}

ThornyArray* Stage4_6Layer::addSawColumn(const char* image, void (GameObject::*place)(const eng::Vec2&),
                                         float x, int tag) {
    ThornyArray* saws = ThornyArray::create(kSawsPerColumn + 1);
    eng::Texture* texture = eng::TextureCache::getInstance().addImage(image);
    // Saw i stands at 48 * i, so the corners go from 0 to 432.
    for (int i = 0; i < kSawsPerColumn; ++i)
        saws->addObject(addSaw(texture, place, eng::Vec2(x, kSawSpacing * float(i)), tag));
    return saws;
}

ThornyObject* Stage4_6Layer::addSaw(eng::Texture* texture, void (GameObject::*place)(const eng::Vec2&),
                                    eng::Vec2 corner, int tag) {
    ThornyObject* saw = ThornyObject::create();
    if (!saw) return nullptr;
    // A missing picture (the cache logs it) leaves the saw empty.
    if (texture) saw->initWithTexture(texture);
    (saw->*place)(corner);
    saw->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    // A sensor reports the touch but does not push back: the contact rules alone decide what a saw
    // does to the hero.
    saw->setSensor(true);
    addChild(saw, kSawZOrder);
    getPropsArray()->addObject(saw);
    setStageTag(saw, tag);
    return saw;
}

void Stage4_6Layer::addDecoration(eng::Node* parent, const char* image, eng::Vec2 centre) {
    GameObject* picture = GameObject::create();
    if (!picture || !parent) return;
    picture->initWithFile(LocalizeManager::makeResourceFileName(image));
    picture->setPosition(centre);
    parent->addChild(picture);
}

void Stage4_6Layer::complementTop() {
    addDecoration(blockTop_, "Stage4_6_face.png", kFaceCentre);
    addDecoration(blockTop_, "Stage4_6_text1.png", kTopTextCentre);
}

// Positions are counted down from the block's upper edge, so they hold for any picture height.
void Stage4_6Layer::complementBottom() {
    if (!blockBottom_) return;
    const eng::Size size = blockBottom_->getBoundingBox().size;
    addDecoration(blockBottom_, "Stage4_6_text2.png",
                  eng::Vec2(size.width / 2, size.height - kBottomTextBelowTop));
    eng::MenuItemImage* button =
        eng::MenuItemImage::create(LocalizeManager::makeResourceFileName("Stage4_6_open_normal.png"),
                                   LocalizeManager::makeResourceFileName("Stage4_6_open_pressed.png"), this,
                                   menu_selector(Stage4_6Layer::hiddenBtnCallback));
    eng::Menu* menu = button ? eng::Menu::create({button}) : nullptr;
    if (!menu) return;
    // With the upper edge starting at 96, the button's centre starts at 96 - 300 = -204, below the
    // screen. At full speed it needs 204 / 24 = 8.5 s to reach y 0, longer than the 6 s the blocks
    // take to meet. Block top must therefore be braked first, and stopping block bottom too early
    // leaves the button out of reach for good.
    button->setPosition(eng::Vec2(size.width / 2, size.height - kHiddenBtnBelowTop));
    button->setScale(kHiddenBtnScale);
    setHiddenBtn(button);
    // With the menu at the block's origin, the button's position is in block coordinates.
    menu->setPosition(eng::Vec2(0, 0));
    blockBottom_->addChild(menu, 1);
}

// --- input -----------------------------------------------------------------------------------

void Stage4_6Layer::touchesEnded(const eng::TouchSet& touches) {
    for (eng::Touch* touch : touches) {
        if (touchAlreadyHandledArray_->containsObject(touch)) break;
        if (isGameOver()) continue;
        // Only the vertical distance counts, and the limit is exclusive: from y 100 a touch ending
        // at 181 is an upward swipe, one ending at 180 is nothing.
        const float dy = touch->getLocation().y - touch->getStartLocation().y;
        if (dy > kSwipeDistance) {
            touchAlreadyHandledArray_->addObject(touch);
            slide(true);
        } else if (dy < -kSwipeDistance) {
            touchAlreadyHandledArray_->addObject(touch);
            slide(false);
        }
    }
    // These touches have ended and never come back: forgetting them keeps the array small.
    for (eng::Touch* touch : touches) touchAlreadyHandledArray_->removeObject(touch);
}

// The counter is not clamped. For one block it goes 2, 1 (half speed), 0 (still), then -1 and
// lower, where the speed is left alone. Block top moves down, hence its negative direction.
void Stage4_6Layer::slide(bool up) {
    int& swipesLeft = up ? topSwipesLeft_ : bottomSwipesLeft_;
    GameObject* block = up ? blockTop_ : blockBottom_;
    const float direction = up ? -1.0f : 1.0f;
    --swipesLeft;
    if (swipesLeft == 1) setBlockSpeed(block, direction * kBrakedSpeed);
    if (swipesLeft == 0) setBlockSpeed(block, 0);
    // Tested with < 1 rather than == 0, so it stays true for negative counters. After up, up,
    // down, down the fourth swipe bursts, and each later one queues the job again.
    const bool burst = topSwipesLeft_ < 1 && bottomSwipesLeft_ < 1;
    if (burst) {
        addCachedJob(cache_job(Stage4_6Layer::destroyRightSaw));
        blocksStopped_ = true;
    }
    eng::Trace::getInstance().emit("swipe", {{"block", std::string(up ? "top" : "bottom")},
                                             {"left", static_cast<long long>(swipesLeft)},
                                             {"burst", burst}});
}

// The flag is only ever set, and it opens nothing by itself: onLeftSaw also wants the blocks
// stopped.
void Stage4_6Layer::hiddenBtnCallback(eng::Ref*) {
    if (hiddenBtn_) {
        hiddenBtn_->setVisible(false);
        hiddenBtnPressed_ = true;
    }
    AudioManager::getSharedInstance()->playEffect("Audio_gold.mp3", false);
}

void Stage4_6Layer::setBlockSpeed(GameObject* block, float speed) {
    if (!block || !block->getBody()) return;
    block->getBody()->SetLinearVelocity(b2Vec2(0, speed));
}

// --- contacts --------------------------------------------------------------------------------

void Stage4_6Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // The left column has a row of its own because its outcome depends on the stage's state;
    // onLeftSaw falls back to onDeadly while the way is shut.
    static const Rule kRules[] = {
        {GameObject::kTypeSensor, 0, kLastStageTag, &Stage4_6Layer::onSensor},
        {GameObject::kTypeThorny, kLeftSawTag, kLeftSawTag, &Stage4_6Layer::onLeftSaw},
        // Block top, the right column and the saw floor.
        {GameObject::kTypeThorny, 0, kLastStageTag, &Stage4_6Layer::onDeadly},
    };
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage4_6Layer::onSensor(const PropTouch& touch) {
    touch.prop->setTriggered(true);
}

void Stage4_6Layer::onLeftSaw(const PropTouch& touch) {
    // Both conditions are needed: with the button tapped but one block still moving, the saw
    // kills.
    if (blocksStopped_ && hiddenBtnPressed_) {
        // This runs inside a contact callback, while Box2D has the world locked and bodies cannot
        // be destroyed, so the burst waits as a job.
        addCachedJob(cache_job(Stage4_6Layer::destroyLeftSaw));
    } else {
        onDeadly(touch);
    }
}

void Stage4_6Layer::onDeadly(const PropTouch&) {
    gotoDead();
}

// Overridden so that the blocks freeze on whichever path leads to this call, not just on a saw's
// touch. The swipe counters keep their values.
void Stage4_6Layer::gotoDead() {
    PlatformStageLayer::gotoDead();
    if (blockBottom_ && blockBottom_->getBody()) {
        setBlockSpeed(blockBottom_, 0);
        setBlockSpeed(blockTop_, 0);
    }
}

// --- jobs --------------------------------------------------------------------------------------

void Stage4_6Layer::destroyRightSaw() {
    burstColumn(rightSawArray_, "right", eng::Vec2(screenWidth() + kMiddleScreenX, kBurstY));
}

void Stage4_6Layer::destroyLeftSaw() {
    // The hero can touch two saws of the column in one step: the column bursts once.
    if (!leftSawArray_ || leftSawArray_->empty() || leftSawArray_->objectAtIndex(0)->getTriggered()) return;
    // The first saw's triggered flag stands for the whole column, and it is set before the burst
    // so that a second queued job returns early.
    leftSawArray_->objectAtIndex(0)->setTriggered(true);
    burstColumn(leftSawArray_, "left", eng::Vec2(kMiddleScreenX, kBurstY));
}

// Walking a snapshot keeps the loop valid even if destroying a saw changes the array. The chips
// and the trace event come out even when saws is null.
void Stage4_6Layer::burstColumn(ThornyArray* saws, const char* column, eng::Vec2 burst) {
    SpriteArray* onFoot = getPlayer() ? getPlayer()->getObjectOnFoot() : nullptr;
    if (saws) {
        for (ThornyObject* saw : saws->snapshot()) saw->destroy(onFoot, 0);
    }
    showBrickDestroyEffect(burst);
    eng::Trace::getInstance().emit("burst", {{"column", std::string(column)},
                                             {"x", static_cast<double>(burst.x)},
                                             {"y", static_cast<double>(burst.y)}});
}

// --- the view ------------------------------------------------------------------------------

void Stage4_6Layer::setViewpointCenter(eng::Vec2 p) {
    // The hero's x picks the view's left edge: below 816 gives 0, 816 to 1632 inclusive gives 816,
    // beyond that 1632. His start at 1224 shows the middle screen.
    float left = kMiddleScreenX;
    if (p.x < kMiddleScreenX) left = 0;
    if (p.x > 2 * kMiddleScreenX) left = 2 * kMiddleScreenX;
    // The layer moves opposite to the view. Subtracting from 0.0f gives a plain 0 on the first
    // screen, where negating left would give -0.
    setPosition(eng::Vec2(0.0f - left, 0));
}

void Stage4_6Layer::addDumpFields(eng::TraceFields& fields) const {
    // Counts by isDestroyed rather than by array size, so burst saws still held by the array are
    // left out. A null array gives 0.
    auto standing = [](const ThornyArray* saws) {
        long long count = 0;
        if (saws) {
            for (const ThornyObject* saw : *saws) count += saw->isDestroyed() ? 0 : 1;
        }
        return count;
    };
    auto speed = [](const GameObject* block) {
        return static_cast<double>(block && block->getBody() ? block->getBody()->GetLinearVelocity().y : 0);
    };
    fields.emplace_back("top_swipes", static_cast<long long>(topSwipesLeft_));
    fields.emplace_back("bottom_swipes", static_cast<long long>(bottomSwipesLeft_));
    fields.emplace_back("blocks_stopped", blocksStopped_);
    fields.emplace_back("button_pressed", hiddenBtnPressed_);
    // An edge is left out when its block is missing, whereas the speeds below are always written,
    // as 0 without a block or body.
    if (blockTop_)
        fields.emplace_back("top_edge", static_cast<double>(blockTop_->getBoundingBox().getMinY()));
    if (blockBottom_)
        fields.emplace_back("bottom_edge", static_cast<double>(blockBottom_->getBoundingBox().getMaxY()));
    fields.emplace_back("top_vy", speed(blockTop_));
    fields.emplace_back("bottom_vy", speed(blockBottom_));
    fields.emplace_back("left_saws", standing(leftSawArray_));
    fields.emplace_back("right_saws", standing(rightSawArray_));
}
