/*
 * Builds one stage's traps and turns the hero's contacts with them into deaths, new props or a
 * countdown. Building gives each prop a type and stage tag; a begin contact is matched against a
 * rule table by that pair, and the matching reaction either kills the hero at once or queues a
 * job. Work that makes bodies or changes their type goes through the queue, because Box2D's world
 * is locked while contacts are reported. The reactions and jobs share the gift block, the count of
 * bricks still to knock and the triggered flags of the props. The countdown's overlay hangs in the
 * scene instead of the layer, so leaving the layer has to take it down separately.
 */
#include "stages/Stage1_1Layer.h"

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/TMXTiledMap.h"
#include "physics/GroundObject.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"
#include "physics/ThornyObject.h"
#include "physics/UnknownBrick.h"

namespace {

// Stage tags of this stage's props.
enum StageTag : int {
    kHelloBlockTag = 0,
    kHelloTriggerTag = 1,
    kCloudTag = 2,
    kQuestionBrickTag = 3,
    kLawnTag = 4,
    kKeyTag = 5,
    kMissileTriggerTag = 6,
    kMissileTag = 7,
    kFirstLetterTag = 8,
    kLastLetterTag = 12,
    kGroundTriggerTag = 13,
    // Thorns with this tag have no row of their own in the rule table and fall to its widest thorn
    // row, whose range ends at kLastStageTag.
    kNoTag = kLastStageTag,
};

constexpr int kPropZOrder = 10;
// One below the props, so the hello block at kPropZOrder is drawn over its teeth.
constexpr int kTeethZOrder = 9;
constexpr int kMissileZOrder = 20;
// Above every other layer of the scene: the pad, the option strip and the overlays.
constexpr int kBombZOrder = 14;

const eng::Vec2 kHelloBlockCorner(216, 192);
// Ten teeth of 24 points span 240 points, from x 216 to 456, where the next brick begins.
constexpr int kHelloTeeth = 10;
constexpr float kToothWidth = 24;
// Its length is tied to two other numbers: five letters take tags 8 to 12, ending at
// kLastLetterTag, and bricksToKnock_ starts at 5. A sixth letter would get tag 13, outside the
// message row of the rule table, and its knock would not count.
const char* const kMessage = "UDIE!";
const eng::Vec2 kFirstMessageBrick(1248, 192);
constexpr float kBrickWidth = 48;
// A two by two square of blocks, 48 points apart; the ground trigger at (1680, 96) lies above
// them.
const eng::Vec2 kGroundBlockCentres[] = {{1680, 24}, {1680, 72}, {1728, 24}, {1728, 72}};
const eng::Vec2 kLeftSawWall[] = {{768, 240}, {768, 288}, {768, 336}};
const eng::Vec2 kRightSawWall[] = {{984, 240}, {984, 288}, {984, 336}};

const eng::Color4B kBombShade(0, 0, 0, 210);
constexpr float kBombDigitSize = 500;
// Each digit shrinks for 0.9 s: 2.7 s from the last brick to the missiles.
constexpr float kTickShrink = 0.9f;
// The 500 point digit ends each shrink at a fifth of its size, about 100 points.
constexpr float kTickSmallest = 0.2f;

const char* const kMissileSound = "Audio_missile.mp3";

}  // namespace

// --- building --------------------------------------------------------------------------------

void Stage1_1Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    addUnknownBrick(eng::Vec2(144, 192), kQuestionBrickTag, false);
    addUnknownBrick(eng::Vec2(456, 192), kNoTag, true);
    addSensor(eng::Rect(288, 96, 40, 96), kHelloTriggerTag, kPropZOrder);
    setCloud1(addThorn("Cloud_normal.png", eng::Vec2(480, 384), kCloudTag, 0));
    // As a sensor the cloud still reports the touch that kills, but does not push the hero away.
    if (cloud1_) cloud1_->setSensor(true);
    addSensor(eng::Rect(720, 96, 72, 24), kLawnTag, kPropZOrder);
    if (SensorObject* key = addSensor(eng::Rect(864, 240, 48, 96), kKeyTag, kPropZOrder)) {
        // The picture is loaded after the sensor was made, so the corner is set once more with the
        // picture in place.
        key->initWithFile("Key_48x48.png");
        key->setLeftBottomPostion(eng::Vec2(864, 240));
    }
    addUnknownBrick(eng::Vec2(1248, 336), kNoTag, true);
    for (int i = 0; kMessage[i]; ++i) {
        // The fifth letter, i = 4, lands at x = 1248 + 4 * 48 = 1440 with tag 8 + 4 = 12.
        const eng::Vec2 corner(kFirstMessageBrick.x + kBrickWidth * float(i), kFirstMessageBrick.y);
        // The bricks must start hidden: onMessageBrick ignores a brick that is already visible.
        if (UnknownBrick* brick = addUnknownBrick(corner, kFirstLetterTag + i, true))
            brick->setLetter(kMessage[i]);
    }
    addSensor(eng::Rect(1512, 240, 48, 240), kMissileTriggerTag, kPropZOrder);
    addSensor(eng::Rect(1680, 96, 48, 5), kGroundTriggerTag, kPropZOrder);
    for (const eng::Vec2& centre : kGroundBlockCentres) {
        GroundObject* ground = GroundObject::create();
        if (!ground) continue;
        ground->setPosition(centre);
        ground->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
        addChild(ground, 0);
        getPropsArray()->addObject(ground);
        // Plain pointers beside the layer's own children; null blocks were skipped above, so
        // groundFall can use each entry unchecked.
        fallingGround_.push_back(ground);
    }
}

// Makes a spiked prop in a fixed order: picture, place, then the body built from them. Returns
// null when the object cannot be made. The thorn is not entered in the props array here; the
// gift's job does that for its own block.
ThornyObject* Stage1_1Layer::addThorn(const char* image, eng::Vec2 corner, int tag, int zOrder) {
    ThornyObject* thorn = ThornyObject::create();
    if (!thorn) return nullptr;
    thorn->initWithFile(image);
    thorn->setLeftBottomPostion(corner);
    thorn->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    setStageTag(thorn, tag);
    addChild(thorn, zOrder);
    return thorn;
}

void Stage1_1Layer::onExit() {
    PlatformStageLayer::onExit();
    // A replay removes only this layer; its countdown must not run on into the next life.
    if (bombLayerColor_) bombLayerColor_->removeFromParentAndCleanup(true);
    // The setters store plain pointers, and the digit is a child of the shade, so both are cleared
    // together once the overlay has left the scene.
    setBombLayerColor(nullptr);
    setBombPromptLabel(nullptr);
}

// --- contacts --------------------------------------------------------------------------------

void Stage1_1Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // Each row is a prop type, an inclusive tag range and a reaction; the five message bricks
    // share one row through the range 8 to 12. The hello block (0) and the cloud (2) also lie
    // inside the wide thorn range, so their own rows stand ahead of it.
    static const Rule kRules[] = {
        {GameObject::kTypeUnknownBrick, kQuestionBrickTag, kQuestionBrickTag,
         &Stage1_1Layer::onQuestionBrick},
        {GameObject::kTypeUnknownBrick, kFirstLetterTag, kLastLetterTag, &Stage1_1Layer::onMessageBrick},
        {GameObject::kTypeSensor, kHelloTriggerTag, kHelloTriggerTag, &Stage1_1Layer::onHelloTrigger},
        {GameObject::kTypeSensor, kLawnTag, kLawnTag, &Stage1_1Layer::onLawn},
        {GameObject::kTypeSensor, kKeyTag, kKeyTag, &Stage1_1Layer::onKey},
        {GameObject::kTypeSensor, kMissileTriggerTag, kMissileTriggerTag, &Stage1_1Layer::onMissileTrigger},
        {GameObject::kTypeSensor, kGroundTriggerTag, kGroundTriggerTag, &Stage1_1Layer::onGroundTrigger},
        {GameObject::kTypeThorny, kHelloBlockTag, kHelloBlockTag, &Stage1_1Layer::onHelloBlock},
        {GameObject::kTypeThorny, kCloudTag, kCloudTag, &Stage1_1Layer::onCloud},
        // The saw walls, and any other thorn.
        {GameObject::kTypeThorny, 0, kLastStageTag, &Stage1_1Layer::onSaw},
        {GameObject::kTypeBullet, kMissileTag, kMissileTag, &Stage1_1Layer::onMissile},
    };
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage1_1Layer::BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // Here the hero arrives as the prop, hence the comparison with getPlayer(); onMissile handles
    // the same meeting with the roles swapped.
    if (prop == getPlayer() && stageTagOf(bullet) == kMissileTag) gotoDead();
    PlatformStageLayer::BulletWithPropsBeginContactCallback(bullet, prop, contact, normal);
}

void Stage1_1Layer::onQuestionBrick(const PropTouch& touch) {
    // A positive y normal means the prop is above the hero, so the brick answers to a knock from
    // below and not to being stood on.
    if (touch.normal.y > 0 && !helloBlock_)
        addCachedJob(cache_job(Stage1_1Layer::UnknownBrick1KnockedCallback));
}

void Stage1_1Layer::onMessageBrick(const PropTouch& touch) {
    // One knock can begin several contacts (the outline is four edges), and a knock the
    // base does not take as from below counts without showing the brick: the flag makes
    // each brick count once.
    if (touch.normal.y <= 0 || touch.prop->isVisible() || touch.prop->getTriggered()) return;
    touch.prop->setTriggered(true);
    addCachedJob(cache_job(Stage1_1Layer::horinalFiveBrickKnocked));
}

void Stage1_1Layer::onHelloTrigger(const PropTouch& touch) {
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage1_1Layer::helloDrop));
}

void Stage1_1Layer::onLawn(const PropTouch&) {
    addCachedJob(cache_job(Stage1_1Layer::showSawInLawn));
}

void Stage1_1Layer::onKey(const PropTouch& touch) {
    // Hiding the key touches just its picture and can happen during the contact; the walls need
    // bodies and wait in the queue.
    touch.prop->setVisible(false);
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage1_1Layer::showSawWall));
}

void Stage1_1Layer::onMissileTrigger(const PropTouch&) {
    addCachedJob(cache_job(Stage1_1Layer::showMissile));
}

void Stage1_1Layer::onGroundTrigger(const PropTouch& touch) {
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage1_1Layer::groundFall));
}

void Stage1_1Layer::onHelloBlock(const PropTouch& touch) {
    // Only a block above the hero hurts: standing on it or touching its side is safe.
    if (touch.normal.y <= 0) return;
    const b2Body* body = touch.prop->getBody();
    // No vertical speed means the block is not falling, as when the hero jumps into it while it
    // still hangs. That case adds the teeth, once; a falling block kills without them.
    const bool resting = body && body->GetLinearVelocity().y == 0;
    if (resting && !touch.prop->getTriggered()) {
        touch.prop->setTriggered(true);
        addCachedJob(cache_job(Stage1_1Layer::showSawUnderHelloBlock));
    }
    gotoDead();
}

void Stage1_1Layer::onCloud(const PropTouch& touch) {
    touch.prop->initWithFile("Cloud_bad.png");
    gotoDead();
}

void Stage1_1Layer::onSaw(const PropTouch&) {
    gotoDead();
}

void Stage1_1Layer::onMissile(const PropTouch&) {
    gotoDead();
}

// --- jobs --------------------------------------------------------------------------------------

void Stage1_1Layer::UnknownBrick1KnockedCallback() {
    // Two knocks within one step queue this twice; the brick gives one gift.
    if (helloBlock_) return;
    ThornyObject* block = addThorn(LocalizeManager::makeResourceFileName("Stage1_1_hello.jpg").c_str(),
                                   kHelloBlockCorner, kHelloBlockTag, kPropZOrder);
    // On failure helloBlock_ stays null, so a later knock can try again.
    if (!block) return;
    setHelloBlock(block);
    getPropsArray()->addObject(block);
}

void Stage1_1Layer::helloDrop() {
    // Without a gift there is nothing to drop and the job does nothing. Making the body dynamic
    // hands it to gravity; repeating this on a dynamic body has no effect.
    if (helloBlock_ && helloBlock_->getBody()) helloBlock_->getBody()->SetType(b2_dynamicBody);
}

void Stage1_1Layer::showSawUnderHelloBlock() {
    for (int k = 0; k < kHelloTeeth; ++k) {
        if (GameObject* tooth = addPicture("Saw2_24x12_top.png", kTeethZOrder)) {
            // Tooth k has its top left corner at x = 216 + 24k, level with the block's lower edge
            // at y 192; the last one, k = 9, starts at x 432.
            tooth->setLeftTopPostion(kHelloBlockCorner + eng::Vec2(kToothWidth * float(k), 0));
        }
    }
}

void Stage1_1Layer::showSawInLawn() {
    if (GameObject* saw = addPicture("Saw_72x12.png", kPropZOrder))
        saw->setLeftBottomPostion(eng::Vec2(720, 96));
    // The death comes from this call and not from touching the saw, so it follows even when the
    // picture cannot be made.
    gotoDead();
}

void Stage1_1Layer::showSawWall() {
    AudioManager::getSharedInstance()->playEffect("Audio_gear.mp3");
    // These thorns carry kNoTag, so touching one ends in onSaw.
    for (const eng::Vec2& corner : kLeftSawWall) addThorn("Saw_48x12_left.png", corner, kNoTag, kPropZOrder);
    for (const eng::Vec2& corner : kRightSawWall)
        addThorn("Saw_48x12_right.png", corner, kNoTag, kPropZOrder);
}

void Stage1_1Layer::horinalFiveBrickKnocked() {
    // The count runs 5, 4, 3, 2, 1, 0 and the countdown starts on the fifth knock; a further call
    // would go below zero and return here.
    if (--bricksToKnock_ != 0) return;
    AudioManager::getSharedInstance()->playEffect("Audio_bomb_tick.mp3");
    eng::Node* scene = getParent();
    eng::LayerColor* shade = eng::LayerColor::create(kBombShade);
    eng::LabelTTF* digit = eng::LabelTTF::create("3", "Arial", kBombDigitSize);
    // All three are checked before anything is attached. Without them the sequence never runs, so
    // tick3 and its missiles do not come either.
    if (!scene || !shade || !digit) {
        ENG_LOG_ERROR("stage 1-1: the bomb countdown cannot be shown");
        return;
    }
    shade->setPosition(eng::Vec2(0, 0));
    scene->addChild(shade, kBombZOrder);
    setBombLayerColor(shade);
    const eng::Size screen = eng::Director::getInstance().getWinSize();
    digit->setColor(eng::colors::red);
    digit->setPosition(eng::Vec2(screen.width / 2, screen.height / 2));
    // As a child of the shade, the digit is hidden and removed together with it.
    shade->addChild(digit, kBombZOrder);
    setBombPromptLabel(digit);
    // The steps alternate shrink and call: "3" shrinks until 0.9 s, "2" until 1.8 s, "1" until 2.7
    // s, when tick3 fires. The actions run on the digit, so removing the overlay with cleanup ends
    // the countdown.
    digit->runAction(eng::Sequence::create({
        eng::ScaleTo::create(kTickShrink, kTickSmallest),
        eng::CallFunc::create(this, callfunc_selector(Stage1_1Layer::tick1)),
        eng::ScaleTo::create(kTickShrink, kTickSmallest),
        eng::CallFunc::create(this, callfunc_selector(Stage1_1Layer::tick2)),
        eng::ScaleTo::create(kTickShrink, kTickSmallest),
        eng::CallFunc::create(this, callfunc_selector(Stage1_1Layer::tick3)),
    }));
}

void Stage1_1Layer::showCountdownDigit(const char* text) {
    if (!bombPromptLabel_) return;
    bombPromptLabel_->setString(text);
    // ScaleTo aims at an absolute scale, so without this reset the next digit would start at 0.2
    // and not shrink at all.
    bombPromptLabel_->setScale(1.0f);
}

void Stage1_1Layer::tick1() {
    showCountdownDigit("2");
}

void Stage1_1Layer::tick2() {
    showCountdownDigit("1");
}

void Stage1_1Layer::tick3() {
    AudioManager::getSharedInstance()->playEffect(kMissileSound);
    // The overlay is hidden but stays in the scene until onExit removes it.
    if (bombLayerColor_) bombLayerColor_->setVisible(false);
    // The pair starts on either side of the message bricks, at x 1056 and 1608, and flies inward
    // at equal speed. Both carry kMissileTag, which the two contact paths look for.
    addMissile("Missile_48x72_toright.png", eng::Vec2(1056, 144), kMissileTag, this, kMissileZOrder,
               b2Vec2(3, 0));
    addMissile("Missile_48x72_toleft.png", eng::Vec2(1608, 96), kMissileTag, this, kMissileZOrder,
               b2Vec2(-3, 0));
}

void Stage1_1Layer::showMissile() {
    AudioManager::getSharedInstance()->playEffect(kMissileSound);
    // Drawn as part of the map.
    addMissile("Missile_48x72_totop.png", eng::Vec2(1512, 120), kMissileTag, getMapOrLayer(), 0,
               b2Vec2(0, 8));
}

void Stage1_1Layer::groundFall() {
    for (GroundObject* ground : fallingGround_) ground->fall();
}
