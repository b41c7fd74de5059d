/*
 * Runs a two-room stage that opens on the right-hand room and whose bridge, in the left one,
 * bursts unless the hero has taken the diamond first. Building fills both rooms and starts two saw
 * waves that schedule each other. Contacts are sorted by type and stage tag, brick activations by
 * tag, and most of them queue jobs; the delayed effects run from timers set by those jobs.
 * diamondTaken_ links the rooms: the diamond's job sets it and the bridge's job tests it.
 * bridgeFalling_ then lets the frame update walk the lady to the switch.
 */
#include "stages/Stage3_4Layer.h"

#include <algorithm>
#include <iterator>

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/RepeatForever.h"
#include "engine/TMXTiledMap.h"
#include "physics/B2Tool.h"
#include "physics/GroundObject.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"
#include "physics/ThornyObject.h"
#include "physics/UnknownBrick.h"
#include "physics/WinObject.h"

namespace {

// Stage tags of this stage's props.
enum StageTag : int {
    kDiamondBrickTag = 0,
    kSawBrickTag = 1,
    kDiamondTag = 2,
    kFallingGroundTag = 35,
    kBridgeTag = 36,
    kSwitchTag = 37,
    kBridgeSensorTag = 38,
};

constexpr int kPropZOrder = 10;
// Time from one wave to the next of the other kind, so each kind returns after 3 seconds.
constexpr float kWaveInterval = 1.5f;

// The saw waves: ten columns each, top and bottom pairs alternating along x 1200 to 2160.
const float kTopThornXs[Stage3_4Layer::kWaveSaws] = {1200, 1248, 1392, 1440, 1584,
                                                     1632, 1776, 1824, 1968, 2016};
// These fill the gaps in the top row: 1200 and 1248 come from above, 1296 and 1344 from below,
// then 1392 from above again, in steps of 48.
const float kBottomThornXs[Stage3_4Layer::kWaveSaws] = {1296, 1344, 1488, 1536, 1680,
                                                        1728, 1872, 1920, 2064, 2112};
constexpr float kTopThornY = 480;
constexpr float kBottomThornY = 96;
const b2Vec2 kTopThornVelocity(0, -20);
const b2Vec2 kBottomThornVelocity(0, 20);

// The right room's signs, bricks and end saws.
const eng::Vec2 kHelloCorner(912, 288);
constexpr float kHelloFrameSeconds = 0.3f;
const eng::Vec2 kDiamondBrickCorner(1704, 192);
const eng::Vec2 kSawBrickCorner(1896, 192);
// The saws' lower-right corners share this x and stand at y 96, 144 and so on up to 96 + 7 * 48 =
// 432.
constexpr float kEndSawRight = 2064;
constexpr float kEndSawFirstY = 96;
constexpr float kEndSawStep = 48;
constexpr int kEndSaws = 8;
const b2Vec2 kEndSawVelocity(-10, 0);

// The diamond rises out of its brick to rest on its top.
const eng::Vec2 kDiamondStart(1728, 218.4f);
const eng::Vec2 kDiamondTop(1728, 264);
constexpr float kDiamondRise = 0.4f;

// The left room: the sign, the falling ground at the seam, the bridge and its switch.
const eng::Vec2 kLoveCorner(192, 240);
const eng::Vec2 kFallingGroundCorners[] = {{720, 0}, {720, 48}, {768, 0}, {768, 48}};
constexpr float kGroundFallDelay = 0.5f;
constexpr float kBridgeFirstX = 192;
constexpr float kBridgeStep = 24;
constexpr float kBridgeTop = 96;
// Laid from x 192 in steps of 24, so the last piece's left corner is at 192 + 17 * 24 = 600.
constexpr int kBridgePieces = 18;
const eng::Vec2 kSwitchCorner(120, 96);
// A strip from x 504 to 528 within the bridge's span, so a hero coming from the right room has
// pieces both behind and ahead of him when he sets it off.
const eng::Rect kBridgeSensor(504, 0, 24, 480);
constexpr float kBridgeBurstDelay = 0.6f;
const eng::Vec2 kBridgeBurst(384, 96);
// The lady walks right until her centre reaches the switch.
constexpr float kLadyStopX = 120;
const b2Vec2 kLadyVelocity(8, 0);

using Corner = Stage3_4Layer::Corner;

void placeCorner(GameObject* object, eng::Vec2 position, Corner corner) {
    switch (corner) {
        case Corner::kLowerLeft:
            object->setLeftBottomPostion(position);
            break;
        case Corner::kUpperLeft:
            object->setLeftTopPostion(position);
            break;
        case Corner::kLowerRight:
            object->setRightBottomPostion(position);
            break;
    }
}

}  // namespace

Stage3_4Layer::~Stage3_4Layer() {
    setGroundShouldFallArray1(nullptr);
    setCrashBridgeArray(nullptr);
    setSawInEndArray(nullptr);
}

void Stage3_4Layer::setGroundShouldFallArray1(GameObjectArray* array) {
    eng::assignRetained(groundShouldFallArray1_, array);
}

void Stage3_4Layer::setCrashBridgeArray(GameObjectArray* array) {
    eng::assignRetained(crashBridgeArray_, array);
}

void Stage3_4Layer::setSawInEndArray(GameObjectArray* array) {
    eng::assignRetained(sawInEndArray_, array);
}

// --- building --------------------------------------------------------------------------------

void Stage3_4Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    // Shifts the layer left by the seam, so the view starts on the right room.
    setPosition(eng::Vec2(-kRoomSeam, 0));
    addRightRoom();
    addLeftRoom();
    // A delay of 0 leaves the first wave to the scheduler instead of adding its saws while the
    // stage is still being built.
    scheduleOnce(schedule_selector(Stage3_4Layer::startTopThorns), 0);
}

void Stage3_4Layer::addRightRoom() {
    if (GameObject* hello = GameObject::create()) {
        hello->initWithFile(LocalizeManager::makeResourceFileName("Stage3_4_hello1.png"));
        hello->setLeftBottomPostion(kHelloCorner);
        addChild(hello, kPropZOrder);
        eng::Animation* blink = eng::Animation::create(kHelloFrameSeconds);
        for (const char* frame : {"Stage3_4_hello1.png", "Stage3_4_hello2.png"})
            blink->addSpriteFrameWithFileName(LocalizeManager::makeResourceFileName(frame));
        hello->runAction(eng::RepeatForever::create(eng::Animate::create(blink)));
    }
    addDelegatedBrick(kDiamondBrickCorner, kDiamondBrickTag);
    addDelegatedBrick(kSawBrickCorner, kSawBrickTag);

    setSawInEndArray(GameObjectArray::create(10));
    for (int i = 0; i < kEndSaws; ++i) {
        const eng::Vec2 corner(kEndSawRight, kEndSawFirstY + kEndSawStep * float(i));
        if (ThornyObject* saw =
                addKinematicSaw("Saw_48x12_right.png", corner, Corner::kLowerRight, this, kPropZOrder))
            sawInEndArray_->addObject(saw);
    }
}

void Stage3_4Layer::addLeftRoom() {
    if (GameObject* love = GameObject::create()) {
        love->initWithFile(LocalizeManager::makeResourceFileName("Stage3_4_love1.png"));
        love->setLeftBottomPostion(kLoveCorner);
        addChild(love, kPropZOrder);
        setLoveHello(love);
    }

    // addGround uses its array without a null check, so each array has to be in place before the
    // loop that fills it.
    setGroundShouldFallArray1(GameObjectArray::create(std::size(kFallingGroundCorners)));
    for (const eng::Vec2& corner : kFallingGroundCorners)
        addGround("Tile_ground.png", corner, Corner::kLowerLeft, groundShouldFallArray1_, kFallingGroundTag);
    setCrashBridgeArray(GameObjectArray::create(20));
    for (int i = 0; i < kBridgePieces; ++i) {
        const eng::Vec2 corner(kBridgeFirstX + kBridgeStep * float(i), kBridgeTop);
        addGround("Bridge.png", corner, Corner::kUpperLeft, crashBridgeArray_, kBridgeTag);
    }

    if (SensorObject* machine = SensorObject::create()) {
        machine->initWithFile("Switch_machine_off.png");
        machine->setLeftBottomPostion(kSwitchCorner);
        machine->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        setStageTag(machine, kSwitchTag);
        addChild(machine, kPropZOrder);
        setSwitch(machine);
    }
    addSensor(kBridgeSensor, kBridgeSensorTag, 0);
}

void Stage3_4Layer::addDelegatedBrick(eng::Vec2 corner, int tag) {
    // The hidden kind has the outline body; this one is in plain sight.
    UnknownBrick* brick = addUnknownBrick(corner, tag, true);
    if (!brick) return;
    brick->setVisible(true);
    // Routes the brick's activation to onActivate, where the tag given here picks the reaction.
    brick->setDelegate(this);
}

void Stage3_4Layer::addGround(const char* image, eng::Vec2 position, Corner corner, GameObjectArray* array,
                              int tag) {
    GroundObject* ground = GroundObject::create();
    if (!ground) return;
    // Picture, place, then body: the corner needs the picture's size, and the body is made where
    // the object stands.
    ground->initWithFile(image);
    placeCorner(ground, position, corner);
    ground->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
    setStageTag(ground, tag);
    addChild(ground, 0);
    getPropsArray()->addObject(ground);
    array->addObject(ground);
}

// Makes a saw that reports touches without pushing anything. It stands still until the caller
// gives its body a velocity, and it may come back null.
ThornyObject* Stage3_4Layer::addKinematicSaw(const char* image, eng::Vec2 position, Corner corner,
                                             eng::Node* parent, int zOrder) {
    ThornyObject* saw = ThornyObject::create();
    if (!saw) return nullptr;
    saw->initWithFile(image);
    placeCorner(saw, position, corner);
    saw->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    saw->setSensor(true);
    // A kinematic body keeps the velocity it is given and ignores gravity. Box2D ignores a
    // velocity set on a static body, so the type has to change before a caller sets the speed.
    if (b2Body* body = saw->getBody()) body->SetType(b2_kinematicBody);
    parent->addChild(saw, zOrder);
    getPropsArray()->addObject(saw);
    return saw;
}

// --- the saw waves -------------------------------------------------------------------------

void Stage3_4Layer::startTopThorns(float) {
    addWave("Saw_48x12_top.png", kTopThornXs, kTopThornY, Corner::kUpperLeft, kTopThornVelocity);
    // Each wave books the other: top at 0 seconds, bottom at 1.5, top again at 3.
    scheduleOnce(schedule_selector(Stage3_4Layer::startBottomThorns), kWaveInterval);
}

void Stage3_4Layer::startBottomThorns(float) {
    addWave("Saw_48x12_bottom.png", kBottomThornXs, kBottomThornY, Corner::kLowerLeft, kBottomThornVelocity);
    scheduleOnce(schedule_selector(Stage3_4Layer::startTopThorns), kWaveInterval);
}

// The array reference fixes the table's length at compile time. A saw that cannot be made leaves a
// gap and the wave goes on. Without a tile map no saws are added, but the caller still books the
// next wave.
void Stage3_4Layer::addWave(const char* image, const float (&xs)[kWaveSaws], float y, Corner corner,
                            b2Vec2 velocity) {
    // Clearing once per wave keeps spent saws from piling up in the list and on the map.
    dropSpentWaveSaws();
    eng::Node* map = getTileMap();
    if (!map) return;
    for (float x : xs) {
        ThornyObject* saw = addKinematicSaw(image, eng::Vec2(x, y), corner, map, 0);
        if (!saw) continue;
        if (b2Body* body = saw->getBody()) body->SetLinearVelocity(velocity);
        waveSaws_.push_back(saw);
    }
}

void Stage3_4Layer::dropSpentWaveSaws() {
    GameObjectArray* props = getPropsArray();
    // Three things must hold: the saw is marked destroyed, its body is gone and the props array no
    // longer lists it. A saw that still has a body or a place in that array waits for a later
    // wave.
    const auto spent = [props](ThornyObject* saw) {
        return saw->isDestroyed() && !saw->getBody() && !props->containsObject(saw);
    };
    // Live saws move to the front in their old order and spent ones to the back: A spent, B live,
    // C spent becomes B, A, C, with first at A. std::remove_if would not do, since it leaves
    // unspecified pointers in the tail that the loop below needs.
    const auto first = std::stable_partition(waveSaws_.begin(), waveSaws_.end(),
                                             [&spent](ThornyObject* saw) { return !spent(saw); });
    // Removal may free a saw, so the pointers are erased straight afterwards and not read in
    // between.
    for (auto it = first; it != waveSaws_.end(); ++it) (*it)->removeFromParentAndCleanup(true);
    waveSaws_.erase(first, waveSaws_.end());
}

// --- the view ------------------------------------------------------------------------------------

void Stage3_4Layer::setViewpointCenter(eng::Vec2 p) {
    setRoomViewpointCenter(p, kRoomSeam);
}

// --- contacts --------------------------------------------------------------------------------

void Stage3_4Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // Saws get no stage tag when they are made, so their row spans the tags from 0 up. Bridge
    // pieces are ground objects too, but tag 36 has no row, so stepping on one sets off nothing in
    // this table.
    static const Rule kRules[] = {
        {GameObject::kTypeSensor, kBridgeSensorTag, kBridgeSensorTag, &Stage3_4Layer::onBridgeSensor},
        {GameObject::kTypeStageProp, kDiamondTag, kDiamondTag, &Stage3_4Layer::onDiamond},
        {GameObject::kTypeGround, kFallingGroundTag, kFallingGroundTag, &Stage3_4Layer::onFallingGround},
        // The waves and the end saws.
        {GameObject::kTypeThorny, 0, kLastStageTag, &Stage3_4Layer::onSaw},
    };
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage3_4Layer::onBridgeSensor(const PropTouch& touch) {
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage3_4Layer::bridgeFall));
}

void Stage3_4Layer::onDiamond(const PropTouch&) {
    addCachedJob(cache_job(Stage3_4Layer::diamondInvolke));
}

void Stage3_4Layer::onFallingGround(const PropTouch&) {
    addCachedJob(cache_job(Stage3_4Layer::ground1FallInDelay));
}

void Stage3_4Layer::onSaw(const PropTouch&) {
    gotoDead();
}

// Reached through the delegate set in addDelegatedBrick. Both bricks report here, and a tag other
// than theirs is ignored.
void Stage3_4Layer::onActivate(UnknownBrick* brick) {
    switch (stageTagOf(brick)) {
        case kDiamondBrickTag:
            addCachedJob(cache_job(Stage3_4Layer::showDiamond));
            break;
        case kSawBrickTag:
            addCachedJob(cache_job(Stage3_4Layer::moveSawInEnd));
            break;
        default:
            break;
    }
}

// --- jobs --------------------------------------------------------------------------------------

void Stage3_4Layer::showDiamond() {
    // diamond_ stays set after the diamond is taken, so the brick gives one diamond however often
    // it is hit.
    if (diamond_) return;
    GameObject* diamond = GameObject::create();
    if (!diamond) return;
    setDiamond(diamond);
    diamond->initWithFile("Stage3_4_diamond.png");
    diamond->setPosition(kDiamondStart);
    getPropsArray()->addObject(diamond);
    diamond->setType(GameObject::kTypeStageProp);
    setStageTag(diamond, kDiamondTag);
    // No body has been made up to here, so the diamond cannot be touched yet; the dump calls it
    // rising until it has one.
    raisePopUp(diamond, this, 0, kDiamondTop, kDiamondRise);
}

void Stage3_4Layer::diamondInvolke() {
    // Two contacts in one step queue this twice; the diamond is taken once.
    if (diamondTaken_ || !diamond_) return;
    AudioManager::getSharedInstance()->playEffect("Audio_gold.mp3");
    // From now on bridgeFall returns early. A burst already scheduled still happens, because
    // bridgeFallInDelay does not look at this flag.
    diamondTaken_ = true;
    diamond_->destroy(getPlayer() ? getPlayer()->getObjectOnFoot() : nullptr, 0);
}

void Stage3_4Layer::moveSawInEnd() {
    for (GameObject* saw : sawInEndArray_->snapshot()) {
        if (b2Body* body = saw->getBody()) body->SetLinearVelocity(kEndSawVelocity);
    }
}

void Stage3_4Layer::ground1FallInDelay() {
    // Every step on the blocks queues this; a pending fall keeps its time.
    scheduleOnce(schedule_selector(Stage3_4Layer::ground1FallInner), kGroundFallDelay);
}

// Touching one block brings down the whole group. The array holds GameObject pointers, so the cast
// is needed to reach fall().
void Stage3_4Layer::ground1FallInner(float) {
    for (GameObject* block : groundShouldFallArray1_->snapshot()) {
        if (auto* ground = dynamic_cast<GroundObject*>(block)) ground->fall();
    }
}

void Stage3_4Layer::bridgeFall() {
    if (diamondTaken_) return;
    // Read by update, so the lady sets off about 0.6 seconds before the bridge bursts.
    bridgeFalling_ = true;
    if (loveHello_) loveHello_->initWithFile(LocalizeManager::makeResourceFileName("Stage3_4_love2.png"));
    scheduleOnce(schedule_selector(Stage3_4Layer::bridgeFallInDelay), kBridgeBurstDelay);
}

void Stage3_4Layer::bridgeFallInDelay(float) {
    if (switch_) switch_->initWithFile("Switch_machine_on.png");
    AudioManager::getSharedInstance()->playEffect("Audio_gear.mp3");
    SpriteArray* onFoot = getPlayer() ? getPlayer()->getObjectOnFoot() : nullptr;
    // Loops over a snapshot, so a change to the array during destruction cannot disturb the walk.
    for (GameObject* piece : crashBridgeArray_->snapshot()) piece->destroy(onFoot, 0);
    showBrickDestroyEffect(kBridgeBurst);
}

// --- the frame loop --------------------------------------------------------------------------

void Stage3_4Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    WinObject* lady = getWinLady();
    b2Body* body = lady ? lady->getBody() : nullptr;
    if (!bridgeFalling_ || !body) return;
    // Checked anew each frame: at 119.9 she is still given her speed, and from 120 on it is set to
    // zero, so she may stop slightly past the mark.
    if (lady->getPositionX() < kLadyStopX) {
        body->SetType(b2_kinematicBody);
        body->SetLinearVelocity(kLadyVelocity);
    } else {
        body->SetLinearVelocity(b2Vec2(0, 0));
    }
}

// --- the runner's dump -------------------------------------------------------------------

std::string Stage3_4Layer::groundState() const {
    // The first block speaks for the group, since the blocks fall together. The array must already
    // have been built by initStageProps.
    const GameObject* block =
        groundShouldFallArray1_->count() ? groundShouldFallArray1_->objectAtIndex(0) : nullptr;
    const b2Body* body = block ? block->getBody() : nullptr;
    if (!body) return "gone";
    return body->GetType() == b2_dynamicBody ? "falling" : "standing";
}

void Stage3_4Layer::addDumpFields(eng::TraceFields& fields) const {
    long long alive = 0;
    // Counts the saws that still have a body; wave_saw_nodes below also includes spent ones
    // waiting to be removed.
    for (const ThornyObject* saw : waveSaws_) alive += saw->getBody() ? 1 : 0;
    std::string diamond = "none";
    // Destroyed is tested first, because a taken diamond without a body would otherwise read as
    // rising.
    if (diamond_) diamond = diamond_->isDestroyed() ? "taken" : diamond_->getBody() ? "risen" : "rising";
    const GameObject* endSaw =
        sawInEndArray_ && sawInEndArray_->count() ? sawInEndArray_->objectAtIndex(0) : nullptr;
    const b2Body* endBody = endSaw ? endSaw->getBody() : nullptr;
    long long standing = 0;
    for (const GameObject* piece : *crashBridgeArray_) standing += piece->isDestroyed() ? 0 : 1;
    const WinObject* lady = getWinLady();
    fields.emplace_back("wave_saws", alive);
    fields.emplace_back("wave_saw_nodes", static_cast<long long>(waveSaws_.size()));
    fields.emplace_back("diamond", diamond);
    fields.emplace_back("diamond_taken", diamondTaken_);
    // Read from the first end saw: 0 until the saw brick is hit, then -10.
    fields.emplace_back("end_saws_vx", endBody ? double(endBody->GetLinearVelocity().x) : 0.0);
    fields.emplace_back("ground", groundState());
    fields.emplace_back("bridge_pieces", standing);
    fields.emplace_back("bridge_falling", bridgeFalling_);
    fields.emplace_back("lady_x", lady ? double(lady->getPositionX()) : -1.0);
    fields.emplace_back("switch", switch_ ? switch_->getImageName() : std::string());
    fields.emplace_back("love_sign", loveHello_ ? loveHello_->getImageName() : std::string());
}
