/*
 * Builds and runs a stage of traps set off by time, touch and knocks: a collapsing bridge, two
 * bricks, a missile, slimes and three stacked roads. initStageProps() places the props and keeps
 * the groups in retained arrays. A player's contact is matched by type and tag to a handler, and
 * those that change slimes, roads or the missile queue a job, because Box2D bars such changes
 * during a step. The jobs then work on the arrays and the single props the layer remembers. Knocks
 * come in separately through onActivate(), which starts the first brick's glide and the missile.
 */
#include "stages/Stage4_4Layer.h"

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/Log.h"
#include "engine/SpriteBatchNode.h"
#include "engine/TMXTiledMap.h"
#include "physics/B2Tool.h"
#include "physics/BulletObject.h"
#include "physics/ContactListener.h"
#include "physics/GroundObject.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"
#include "physics/SlimeObject.h"
#include "physics/SlimeWithPlatformContactListener.h"
#include "physics/ThornyObject.h"
#include "physics/UnknownBrick.h"
#include "stages/MissilePushesSlimesListener.h"

namespace {

// Stage tags of this stage's props.
enum StageTag : int {
    kBridgeTag = 0,
    kUnknown1Tag = 1,
    kBreakSensorTag = 2,
    kUnknown2Tag = 3,
    kMissileTag = 4,
    kSlimeTriggerTag = 5,
    kMissileEndSensorTag = 6,
    kUpperRoadSensorTag = 7,
    kLowerRoadSensorTag = 8,
    kTopRoadSensorTag = 9,
};

constexpr int kPropZOrder = 10;

constexpr int kBridgePieces = 30;
// The pieces lie edge to edge in steps of 24 from x 48, so the last one starts at 48 + 29 * 24 =
// 744.
constexpr float kBridgeStep = 24;
constexpr float kBridgeTop = 96;
const eng::Size kBridgeBody(20, 6);
constexpr float kBridgeTick = 0.3f;
const char* const kBrokenSound = "Audio_brick_broken.mp3";

const b2Vec2 kGlide(5, 0);

const char* const kMissileSound = "Audio_missile.mp3";
const eng::Vec2 kMissileCorner(1176, 192);
const b2Vec2 kMissileVelocity(3, 0);

const float kSlimeX[] = {1248, 1296, 1344, 1392, 1440, 1488};
constexpr float kSlimeFloor = 192;

// The three roads: eight bricks and eight thorns a row, 48 apart from x 2040.
constexpr int kRoadColumns = 8;
constexpr float kRoadLeft = 2040;
constexpr float kRoadStep = 48;
// The road sensors are fitted around the two rows: y 96 to 192 below the lower one, 240 to 336
// between them, and 384 to 480 above the upper one. Moving a row means moving its sensors.
constexpr float kLowerBrickY = 192;
constexpr float kUpperBrickY = 336;
// The top row's four middle bricks, x 2136 to 2280, drop on the top road.
constexpr int kFirstCrashColumn = 2;
// Columns 2 to 5, from 2040 + 2 * 48 = 2136 to 2040 + 5 * 48 = 2280.
constexpr int kCrashColumns = 4;
// Eight steps of 48 make a row 384 long, so its middle is 2040 + 192 = 2232.
const eng::Vec2 kLowerRowCentre(2232, 216);

const char* const kSawImage = "Saw2_24x12_top.png";
constexpr float kSawDrop = 24;

// Each true result adds 1. A null array counts as 0, so the dump also works when a group was not
// built.
long long countOf(const GameObjectArray* objects, bool (*counts)(const GameObject*)) {
    long long n = 0;
    if (objects) {
        for (const GameObject* object : *objects) n += counts(object);
    }
    return n;
}

bool isLeft(const GameObject* object) {
    return !object->isDestroyed();
}

// The body's type is itself the record of a drop: dropAll() makes it dynamic, so no separate flag
// is kept.
bool isFalling(const GameObject* object) {
    const b2Body* body = object->getBody();
    return body && body->GetType() == b2_dynamicBody;
}

// Gravity acts on a body once it is dynamic. Box2D does not allow the change of type during a
// step, so this has to run from a job and not from a contact handler. Objects without a body are
// passed over.
void dropAll(const GameObjectArray* objects) {
    if (!objects) return;
    for (GameObject* object : *objects) {
        if (b2Body* body = object->getBody()) B2Tool::makeDynamic(body);
    }
}

}  // namespace

Stage4_4Layer::~Stage4_4Layer() {
    // Passing null gives up the layer's hold on each array; a further retained array would need
    // its own line here.
    setBridgeArray(nullptr);
    setSlimeArray(nullptr);
    setLowerBrickArray(nullptr);
    setUpperCrashBrickArray(nullptr);
    setThornArray(nullptr);
}

void Stage4_4Layer::setBridgeArray(GameObjectArray* pieces) {
    eng::assignRetained(bridgeArray_, pieces);
}

void Stage4_4Layer::setSlimeArray(GameObjectArray* slimes) {
    eng::assignRetained(slimeArray_, slimes);
}

void Stage4_4Layer::setLowerBrickArray(GameObjectArray* bricks) {
    eng::assignRetained(lowerBrickArray_, bricks);
}

void Stage4_4Layer::setUpperCrashBrickArray(GameObjectArray* bricks) {
    eng::assignRetained(upperCrashBrickArray_, bricks);
}

void Stage4_4Layer::setThornArray(GameObjectArray* thorns) {
    eng::assignRetained(thornArray_, thorns);
}

// --- building --------------------------------------------------------------------------------

void Stage4_4Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    addSign("Stage4_4_hello.png", eng::Vec2(156, 336));
    addSign("Stage4_4_safe.png", eng::Vec2(2160, 120));
    addSign("Stage4_4_danger.png", eng::Vec2(2160, 252));
    addBridge();
    if (UnknownBrick* brick = addUpsideDownBrick(eng::Vec2(360, 192), kUnknown1Tag, 3)) {
        // Box2D ignores a velocity set on a static body. A kinematic one follows the velocity it
        // is given and is not pulled down by gravity, which beginMoveUnknown() relies on.
        if (b2Body* body = brick->getBody()) body->SetType(b2_kinematicBody);
        setUnknown1(brick);
    }
    // Stands near the far end of the bridge, whose last piece starts at x 744, and ends the ride
    // on the first brick.
    addSensor(eng::Rect(696, 0, 24, 480), kBreakSensorTag, 0);
    setUnknown2(addUpsideDownBrick(eng::Vec2(1128, 192), kUnknown2Tag, 1));
    addSlimes();
    addSensor(eng::Rect(1368, 0, 24, 480), kSlimeTriggerTag, 0);
    addSensor(eng::Rect(1968, 0, 24, 480), kMissileEndSensorTag, 0);
    addRoads();
    addSensor(eng::Rect(2208, 240, 24, 96), kUpperRoadSensorTag, 0);
    addSensor(eng::Rect(2208, 96, 24, 96), kLowerRoadSensorTag, 0);
    addSensor(eng::Rect(2184, 384, 24, 96), kTopRoadSensorTag, 0);
}

void Stage4_4Layer::initListener() {
    PlatformStageLayer::initListener();
    // These join the listener already in use, so the base's contact handling stays in place beside
    // them.
    getContactListener()->addListener(SlimeWithPlatformContactListener::create());
    getContactListener()->addListener(MissilePushesSlimesListener::create());
}

void Stage4_4Layer::addSign(const char* image, eng::Vec2 corner) {
    GameObject* sign = GameObject::create();
    if (!sign) return;
    sign->initWithFile(LocalizeManager::makeResourceFileName(image));
    sign->setLeftBottomPostion(corner);
    eng::Node* map = getMapOrLayer();
    map->addChild(sign, 0);
}

void Stage4_4Layer::addBridge() {
    GameObjectArray* pieces = GameObjectArray::create(20);
    for (int i = 0; i < kBridgePieces; ++i) {
        GroundObject* piece = GroundObject::create();
        if (!piece) continue;
        piece->initWithFile("Bridge.png");
        // Placed by the top edge, so the surface the hero walks on is at y 96 whatever the height
        // of the picture.
        piece->setLeftTopPostion(eng::Vec2(48 + kBridgeStep * float(i), kBridgeTop));
        piece->createBox2dObjectWithEdgeShape(getWorld(), kBridgeBody.width, kBridgeBody.height);
        setStageTag(piece, kBridgeTag);
        addChild(piece);
        getPropsArray()->addObject(piece);
        pieces->addObject(piece);
    }
    setBridgeArray(pieces);
    // Taken from the array and not from kBridgePieces, because a piece that could not be made is
    // missing from it.
    highBridgeIndex_ = int(pieces->count()) - 1;
    // Only a begin point with a negative x starts the collapse; with x at 0 or more the timer is
    // not scheduled and the bridge stays.
    if (getBeginPoint().x >= 0) return;
    AudioManager::getSharedInstance()->playEffect(kBrokenSound);
    schedule(schedule_selector(Stage4_4Layer::destroyBridge), kBridgeTick);
}

UnknownBrick* Stage4_4Layer::addUpsideDownBrick(eng::Vec2 corner, int stageTag, int knocks) {
    // The outline body of a hidden brick, shown from the start.
    UnknownBrick* brick = addUnknownBrick(corner, stageTag, true);
    if (!brick) return nullptr;
    brick->setVisible(true);
    // Makes the layer the receiver of knocks, which arrive in onActivate(). The first brick is
    // given 3 knocks and the second 1.
    brick->setDelegate(this);
    brick->setKnockFromAbove(true);
    brick->setKnocksLeft(knocks);
    // Flipped after the body is made, so its coin pops out below it.
    brick->setScaleY(-1);
    return brick;
}

void Stage4_4Layer::addSlimes() {
    GameObjectArray* slimes = GameObjectArray::create(10);
    for (float x : kSlimeX) {
        SlimeObject* slime = SlimeObject::create();
        if (!slime) continue;
        slime->initWithFile("Slime_1.png");
        slime->setLeftBottomPostion(eng::Vec2(x, kSlimeFloor));
        slime->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        // Box2D mixes two frictions as the root of their product, so a 0 here makes every contact
        // of the slime slide freely.
        slime->setFriction(0);
        addChild(slime);
        getPropsArray()->addObject(slime);
        slimes->addObject(slime);
    }
    setSlimeArray(slimes);
}

// A null result is passed on to addBatchedProp(), which then makes nothing: the row is left out
// and the rest of the stage still loads.
eng::SpriteBatchNode* Stage4_4Layer::addBatch(const char* image, int capacity) {
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create(image, unsigned(capacity));
    if (!batch) {
        ENG_LOG_ERROR("stage 4-4: no batch for %s, so none of its props", image);
        return nullptr;
    }
    batch->setPosition(eng::Vec2(0, 0));
    addChild(batch, kPropZOrder);
    return batch;
}

GameObject* Stage4_4Layer::addBatchedProp(eng::SpriteBatchNode* batch, GameObject* prop, eng::Vec2 corner,
                                          bool top, int zOrder) {
    if (!batch || !prop) return nullptr;
    // A batch node draws all its children from one texture, so the prop has to share the batch's
    // own instead of loading a file.
    prop->initWithTexture(batch->getTexture());
    // corner is the upper-left one for a prop that hangs and the lower-left one for a prop that
    // stands. With y 336 a thorn reaches down from that height while a brick rises from it.
    if (top) {
        prop->setLeftTopPostion(corner);
    } else {
        prop->setLeftBottomPostion(corner);
    }
    prop->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
    batch->addChild(prop, zOrder);
    getPropsArray()->addObject(prop);
    return prop;
}

void Stage4_4Layer::addRoads() {
    eng::SpriteBatchNode* bricks = addBatch("UnknownBrickOver.png", 20);
    GameObjectArray* lower = GameObjectArray::create(10);
    GameObjectArray* crash = GameObjectArray::create(10);
    GameObjectArray* thorns = GameObjectArray::create(10);
    for (int c = 0; c < kRoadColumns; ++c) {
        const float x = kRoadLeft + kRoadStep * float(c);
        if (GameObject* brick =
                addBatchedProp(bricks, GameObject::create(), eng::Vec2(x, kLowerBrickY), false, kPropZOrder))
            lower->addObject(brick);
    }
    for (int c = 0; c < kRoadColumns; ++c) {
        const float x = kRoadLeft + kRoadStep * float(c);
        GameObject* brick =
            addBatchedProp(bricks, GameObject::create(), eng::Vec2(x, kUpperBrickY), false, 0);
        // The whole row is built, but only columns 2 to 5 go into the array, so the outer four
        // have nothing that drops them.
        if (brick && c >= kFirstCrashColumn && c < kFirstCrashColumn + kCrashColumns) crash->addObject(brick);
    }
    eng::SpriteBatchNode* saws = addBatch("Saw_48x12_top.png", kRoadColumns);
    // The thorns hang from y 336, the lower edge of the upper bricks, and so point into the middle
    // road.
    for (int c = 0; c < kRoadColumns; ++c) {
        const float x = kRoadLeft + kRoadStep * float(c);
        if (GameObject* thorn =
                addBatchedProp(saws, ThornyObject::create(), eng::Vec2(x, kUpperBrickY), true, 0)) {
            // A sensor reports its contacts but is not stopped by them, so a falling thorn passes
            // through bricks and still reaches onDeadly().
            thorn->setSensor(true);
            thorns->addObject(thorn);
        }
    }
    setLowerBrickArray(lower);
    setUpperCrashBrickArray(crash);
    setThornArray(thorns);
}

// --- contacts --------------------------------------------------------------------------------

void Stage4_4Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    using T = GameObject;
    // A row accepts the tags from its first to its last. The thorny and slime rows span 0 to
    // kLastStageTag and share one handler, while the bricks and sensors are told apart by a single
    // tag.
    static const Rule kRules[] = {
        {T::kTypeUnknownBrick, kUnknown1Tag, kUnknown1Tag, &Stage4_4Layer::onUnknown1},
        {T::kTypeUnknownBrick, kUnknown2Tag, kUnknown2Tag, &Stage4_4Layer::onUnknown2},
        {T::kTypeThorny, 0, kLastStageTag, &Stage4_4Layer::onDeadly},
        {T::kTypeSlime, 0, kLastStageTag, &Stage4_4Layer::onDeadly},
        {T::kTypeSensor, kBreakSensorTag, kBreakSensorTag, &Stage4_4Layer::onBreakSensor},
        {T::kTypeSensor, kSlimeTriggerTag, kSlimeTriggerTag, &Stage4_4Layer::onSlimeTrigger},
        {T::kTypeSensor, kMissileEndSensorTag, kMissileEndSensorTag, &Stage4_4Layer::onMissileEndSensor},
        {T::kTypeSensor, kUpperRoadSensorTag, kUpperRoadSensorTag, &Stage4_4Layer::onUpperRoadSensor},
        {T::kTypeSensor, kLowerRoadSensorTag, kLowerRoadSensorTag, &Stage4_4Layer::onLowerRoadSensor},
        {T::kTypeSensor, kTopRoadSensorTag, kTopRoadSensorTag, &Stage4_4Layer::onTopRoadSensor},
    };
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

// The macro cache_job fills both name and job. The triggered test lets a sensor queue its job on
// the first touch and ignore later ones.
void Stage4_4Layer::queueOnFirstTouch(const PropTouch& touch, const char* name, SEL_JOB job) {
    if (!touch.prop->getTriggered()) addCachedJob(name, job);
}

void Stage4_4Layer::onUnknown1(const PropTouch& touch) {
    // Only a touch whose normal has a y above 0 is deadly; one from the side or the other way
    // leaves the hero alive.
    if (touch.normal.y <= 0) return;
    addCachedJob(cache_job(Stage4_4Layer::showSawBelowFirstBrick));
    gotoDead();
}

void Stage4_4Layer::onUnknown2(const PropTouch& touch) {
    // The same normal test as for the first brick, but the death itself is left to the job.
    if (touch.normal.y > 0) addCachedJob(cache_job(Stage4_4Layer::tooYoungTooSimple));
}

void Stage4_4Layer::onDeadly(const PropTouch&) {
    gotoDead();
}

void Stage4_4Layer::onBreakSensor(const PropTouch& touch) {
    if (touch.prop->getTriggered() || !unknown1_) return;
    // Without a player there is no list of things underfoot, and null is passed on in its place.
    SpriteArray* onFoot = getPlayer() ? getPlayer()->getObjectOnFoot() : nullptr;
    unknown1_->broken(getPropsArray(), onFoot, 0);
}

void Stage4_4Layer::onSlimeTrigger(const PropTouch& touch) {
    // The sensor at x 1368 lies in the middle of the row: three slimes start left of it, at 1248
    // to 1344, and three right of it, at 1392 to 1488.
    queueOnFirstTouch(touch, cache_job(Stage4_4Layer::slimeBeginToJump));
}

void Stage4_4Layer::onMissileEndSensor(const PropTouch& touch) {
    queueOnFirstTouch(touch, cache_job(Stage4_4Layer::destroyMissileToRight));
}

void Stage4_4Layer::onUpperRoadSensor(const PropTouch& touch) {
    queueOnFirstTouch(touch, cache_job(Stage4_4Layer::invokeUpperRoad));
}

void Stage4_4Layer::onLowerRoadSensor(const PropTouch& touch) {
    queueOnFirstTouch(touch, cache_job(Stage4_4Layer::invokeLowerRoad));
}

void Stage4_4Layer::onTopRoadSensor(const PropTouch& touch) {
    queueOnFirstTouch(touch, cache_job(Stage4_4Layer::invokeTopRoad));
}

void Stage4_4Layer::onActivate(UnknownBrick* brick) {
    const int tag = stageTagOf(brick);
    // The first brick glides only when no knocks are left, so knocks that leave some over start
    // nothing. The second brick has no such test and sends the missile on its knock.
    if (tag == kUnknown1Tag && brick->getKnocksLeft() == 0) {
        addCachedJob(cache_job(Stage4_4Layer::beginMoveUnknown));
    } else if (tag == kUnknown2Tag) {
        addCachedJob(cache_job(Stage4_4Layer::showMissileToRight));
    }
}

// --- the bridge and jobs --------------------------------------------------------------------

void Stage4_4Layer::destroyBridge(float) {
    // Takes up to two pieces from each end per tick. With 30 pieces and the low index starting at
    // 0, seven ticks remove 28, and the eighth takes pieces 14 and 15; the indexes then cross, the
    // loop stops and the timer is removed after about 2.4 s.
    for (int i = 0; i < 2 && lowBridgeIndex_ <= highBridgeIndex_; ++i) {
        destroyUnderHero(bridgeArray_->objectAtIndex(size_t(lowBridgeIndex_)));
        destroyUnderHero(bridgeArray_->objectAtIndex(size_t(highBridgeIndex_)));
        ++lowBridgeIndex_;
        --highBridgeIndex_;
    }
    if (highBridgeIndex_ < lowBridgeIndex_) unschedule(schedule_selector(Stage4_4Layer::destroyBridge));
}

// The one way this layer destroys bridge pieces, lower bricks and the missile: it hands destroy()
// the list of what the hero stands on, or null without a player.
void Stage4_4Layer::destroyUnderHero(GameObject* object) {
    if (!object) return;
    SpriteArray* onFoot = getPlayer() ? getPlayer()->getObjectOnFoot() : nullptr;
    object->destroy(onFoot, 0);
}

void Stage4_4Layer::beginMoveUnknown() {
    if (!unknown1_) return;
    getPropsArray()->addObject(unknown1_);
    // The brick moves right at 5 m/s and nothing here stops it; the sensor at x 696 breaks it when
    // the hero gets there.
    if (b2Body* body = unknown1_->getBody()) body->SetLinearVelocity(kGlide);
}

void Stage4_4Layer::showSawBelowFirstBrick() {
    showSawsBelow(unknown1_);
    gotoDead();
}

void Stage4_4Layer::tooYoungTooSimple() {
    showSawsBelow(unknown2_);
    gotoDead();
}

// Puts two saws side by side under the brick. For a centre at (1152, 216) their upper-left corners
// are (1128, 192) and (1152, 192), as each is shifted by kSawDrop.
void Stage4_4Layer::showSawsBelow(const GameObject* brick) {
    if (!brick) return;
    const eng::Vec2 centre = brick->getPosition();
    for (float dx : {-kSawDrop, 0.0f}) {
        if (GameObject* saw = addPicture(kSawImage, 0))
            saw->setLeftTopPostion(eng::Vec2(centre.x + dx, centre.y - kSawDrop));
    }
}

void Stage4_4Layer::showMissileToRight() {
    AudioManager::getSharedInstance()->playEffect(kMissileSound);
    // Starts at x 1176 on the slimes' floor height of 192 and flies right, towards the first slime
    // at 1248.
    BulletObject* missile = addMissile("Missile_48x72_toright.png", kMissileCorner, kMissileTag,
                                       getMapOrLayer(), 0, kMissileVelocity);
    if (!missile) return;
    setMissileToRight(missile);
    // A solid missile meets other bodies with a real collision; as a sensor it would pass through
    // them.
    missile->setSensor(false);
}

void Stage4_4Layer::destroyMissileToRight() {
    if (!missileToRight_ || missileToRight_->isDestroyed()) return;
    // The effect takes its place from the missile, so it has to come before the missile is
    // destroyed. The guard above covers a missile that was not sent or is already gone.
    showBrickDestroyEffect(missileToRight_->getPosition());
    destroyUnderHero(missileToRight_);
}

void Stage4_4Layer::slimeBeginToJump() {
    if (!slimeArray_) return;
    // The cast is unchecked and holds because addSlimes() puts nothing but SlimeObject in the
    // array. Another kind of prop must not be added to it.
    for (GameObject* slime : *slimeArray_) static_cast<SlimeObject*>(slime)->jump();
}

void Stage4_4Layer::dropThorns() {
    dropAll(thornArray_);
}

void Stage4_4Layer::invokeUpperRoad() {
    // The hero is between the rows here, directly below the thorns, so dropping them is enough.
    dropThorns();
}

void Stage4_4Layer::invokeLowerRoad() {
    if (lowerBrickArray_) {
        // The lower bricks lie between this road and the thorns, so the row overhead is removed in
        // the same job that lets the thorns fall.
        for (GameObject* brick : *lowerBrickArray_) destroyUnderHero(brick);
    }
    // One effect at the middle of the row stands for all eight bricks.
    showBrickDestroyEffect(kLowerRowCentre);
    dropThorns();
}

void Stage4_4Layer::invokeTopRoad() {
    // The sensor at x 2184 stands over the second of the four crash columns, so the bricks give
    // way under a hero who walks there.
    dropAll(upperCrashBrickArray_);
}

void Stage4_4Layer::addDumpFields(eng::TraceFields& fields) const {
    // Counts what is still standing, so it goes from 30 down to 0 as the bridge falls. In the
    // fields for the brick and the missile, -1 means the object was not made or is destroyed.
    fields.emplace_back("bridge", countOf(bridgeArray_, isLeft));
    fields.emplace_back("brick1_x",
                        unknown1_ && !unknown1_->isDestroyed() ? double(unknown1_->getPositionX()) : -1.0);
    fields.emplace_back("missile_x", missileToRight_ && !missileToRight_->isDestroyed()
                                         ? double(missileToRight_->getPositionX())
                                         : -1.0);
    fields.emplace_back("slimes", countOf(slimeArray_, isLeft));
    fields.emplace_back("lower_bricks", countOf(lowerBrickArray_, isLeft));
    fields.emplace_back("thorns_falling", countOf(thornArray_, isFalling));
    fields.emplace_back("top_falling", countOf(upperCrashBrickArray_, isFalling));
}
