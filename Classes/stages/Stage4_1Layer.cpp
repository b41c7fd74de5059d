/*
 * Builds stage 4-1 and runs its traps. A touch by the hero goes through one table of prop type and
 * tag to a handler; handlers set flags, swap pictures or end the life at once, while new props
 * come from cached jobs, since Box2D locks the world as it reports contacts. Flags and kept
 * pointers stop one-shot jobs from acting twice. The corpse outlives the layer through
 * Stage4_1Scene: onFieldSaw writes the flag and x there, and after a restart the scene calls
 * putDeadBody on the new layer.
 */
#include "stages/Stage4_1Layer.h"

#include <iterator>

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/Log.h"
#include "engine/SpriteBatchNode.h"
#include "engine/TMXTiledMap.h"
#include "physics/FloatPlatform.h"
#include "physics/MonsterObject.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"
#include "physics/ThornyObject.h"
#include "physics/UnknownBrick.h"
#include "stages/Stage4_1Scene.h"

namespace {

constexpr int kPropZOrder = 10;
constexpr int kFieldZOrder = 12;
constexpr float kFloorY = 96;
constexpr const char* kFloorSawImage = "Saw2_24x12_bottom.png";
// The capacity a saw batch starts with; it grows to what it holds.
constexpr unsigned kSawBatchCapacity = 10;
// Twelve saws 24 apart. Together with kAdditionalSawX the row runs without a gap from 216 to 600,
// four more saws on the left and one on the right.
constexpr float kFieldSawX[] = {312, 336, 360, 384, 408, 432, 456, 480, 504, 528, 552, 576};
constexpr float kAdditionalSawX[] = {216, 240, 264, 288, 600};

// The heart starts at the centre of its 48-point brick and rises by one brick: corner 192 + 24
// gives 216, and 216 + 48 gives 264. The flower's points follow the same sum from the corner (480,
// 240).
const eng::Vec2 kHeartStart(216, 216);
const eng::Vec2 kHeartTop(216, 264);
constexpr float kHeartRise = 0.4f;
constexpr float kHeartRemoveDelay = 0.1f;
const eng::Vec2 kFlowerStart(504, 264);
const eng::Vec2 kFlowerTop(504, 312);
constexpr float kFlowerRise = 0.4f;
constexpr float kFlowerSink = 0.6f;
constexpr float kFlowerInterval = 3.0f;
// Far from the path: the sunk flower's body must not bite.
const b2Vec2 kFlowerParking(1, 1.0f / 3.0f);

const eng::Vec2 kTeethCorners[] = {{192, 192}, {216, 192}};
constexpr float kWallX = 1176;
// Eight saws 48 apart fill y 96 to 96 + 8 * 48 = 480, the same height the wall sensor covers (96 +
// 384).
constexpr float kWallFirstY = 96;
constexpr float kWallStep = 48;
constexpr int kWallSaws = 8;
constexpr size_t kWallCapacity = 20;
const eng::Vec2 kWallBurst(1176, 192);
constexpr float kFloatBreakDelay = 0.1f;

// The horse's lower-right corner at the start, 216 to the left of its trigger at x 1536, so it
// comes from behind a hero who walks right.
const eng::Vec2 kHorseCorner(1320, 96);
constexpr float kHorseWidth = 100;
constexpr float kHorseHeight = 379;
const b2Vec2 kHorseVelocity(14, 0);
constexpr float kShoeSpeedUp = 1.5f;

}  // namespace

// The wall array is retained, unlike the other prop pointers, so its reference is given back here.
// The template argument is written out because nullptr alone gives no pointer type to deduce.
Stage4_1Layer::~Stage4_1Layer() {
    eng::assignRetained<GameObjectArray>(sawWallArray_, nullptr);
}

void Stage4_1Layer::setSawWallArray(GameObjectArray* array) {
    eng::assignRetained(sawWallArray_, array);
}

// Null when the parent is missing or is a scene of another class, so callers test it before use.
Stage4_1Scene* Stage4_1Layer::getStageScene() const {
    return dynamic_cast<Stage4_1Scene*>(getParentScene());
}

SpriteArray* Stage4_1Layer::heroOnFoot() const {
    return getPlayer() ? getPlayer()->getObjectOnFoot() : nullptr;
}

// A death that comes through here forgets the corpse first. One that must leave a corpse has to
// call PlatformStageLayer::gotoDead directly, as onFieldSaw does, or the flag would be gone before
// the restart reads it.
void Stage4_1Layer::gotoDead() {
    if (Stage4_1Scene* scene = getStageScene()) scene->setLeaveDeadBody(false);
    PlatformStageLayer::gotoDead();
}

// --- building --------------------------------------------------------------------------------

void Stage4_1Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    addSign("Stage4_1_hello1.png", eng::Vec2(288, 312));
    addSign("Stage4_1_hello2.png", eng::Vec2(1368, 288));
    // An outline like the hidden bricks, but on show from the start.
    if (UnknownBrick* firstBrick = addUnknownBrick(eng::Vec2(192, 192), kFirstBrickTag, true))
        firstBrick->setVisible(true);
    addFloorSaws(kFieldSawX, int(std::size(kFieldSawX)), kFieldZOrder);
    if (UnknownBrick* flowerBrick = addUnknownBrick(eng::Vec2(480, 240), kFlowerBrickTag, true))
        flowerBrick->setDelegate(this);
    // Stands right above the flower brick, whose top is at 240 + 48 = 288, so the hero meets it
    // when he passes over the brick, not when he knocks it from below.
    addSensor(eng::Rect(460.8f, 288, 24, 240), kFlowerTriggerTag, 0);

    if (FloatPlatform* platform = FloatPlatform::create()) {
        platform->setLeftBottomPostion(eng::Vec2(936, 72));
        platform->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        setStageTag(platform, kFloat1Tag);
        addChild(platform, kPropZOrder);
        getPropsArray()->addObject(platform);
        setFloat1(platform);
    }
    setSwitchAuto(addPictureSensor("Switch_machine_off.png", eng::Vec2(960, 91.2f), kSwitchTag, kPropZOrder));
    addUnknownBrick(eng::Vec2(1032, 192), kLastStageTag, true);
    // The first wall is built directly; later ones go through the job queue, because onWallSensor
    // runs inside the world step.
    showSawWall();
    addSensor(eng::Rect(1152, 96, 24, 384), kWallSensorTag, 0);
    addSensor(eng::Rect(1536, 96, 24, 384), kHorseTriggerTag, 0);
    if (SensorObject* shoe = addPictureSensor("Stage4_1_shoe.png", eng::Vec2(1320, 96), kShoeTag, 0))
        getPropsArray()->addObject(shoe);
}

void Stage4_1Layer::addSign(const char* image, eng::Vec2 corner) {
    GameObject* sign = GameObject::create();
    if (!sign) return;
    sign->initWithFile(LocalizeManager::makeResourceFileName(image));
    sign->setLeftBottomPostion(corner);
    if (getTileMap()) {
        getTileMap()->addChild(sign, 0);
    } else {
        addChild(sign, 0);
    }
}

// One batch draws all the saws of a call with one texture, so each saw takes its texture from the
// batch. The batch sits at (0, 0), which lets xs be plain layer coordinates.
void Stage4_1Layer::addFloorSaws(const float* xs, int count, int zOrder) {
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create(kFloorSawImage, kSawBatchCapacity);
    if (!batch) return;
    batch->setPosition(eng::Vec2(0, 0));
    addChild(batch, zOrder);
    for (int i = 0; i < count; ++i) {
        ThornyObject* saw = ThornyObject::create();
        if (!saw) continue;
        if (batch->getTexture()) saw->initWithTexture(batch->getTexture());
        saw->setLeftBottomPostion(eng::Vec2(xs[i], kFloorY));
        saw->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        // As a sensor the saw reports the touch but does not hold the hero up.
        saw->setSensor(true);
        setStageTag(saw, kFieldSawTag);
        batch->addChild(saw);
    }
}

// Leaves the sensor out of the props array; a caller that wants it there adds it, as
// initStageProps does for the shoe but not for the switch.
SensorObject* Stage4_1Layer::addPictureSensor(const char* image, eng::Vec2 corner, int tag, int zOrder) {
    SensorObject* sensor = SensorObject::create();
    if (!sensor) return nullptr;
    sensor->initWithFile(image);
    sensor->setLeftBottomPostion(corner);
    sensor->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    setStageTag(sensor, tag);
    addChild(sensor, zOrder);
    return sensor;
}

// Clearing noDeadBody_ changes the first brick: a knock now kills instead of giving a heart. A
// life that starts with a corpse therefore keeps heartTaken_ false, and touching a field saw in it
// is an ordinary death that forgets the corpse.
void Stage4_1Layer::putDeadBody(float x) {
    GameObject* body = GameObject::create();
    if (!body) return;
    body->initWithFile("Stage4_1_dead_body.png");
    body->setLeftBottomPostion(eng::Vec2(x, kFloorY));
    body->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
    addChild(body, kPropZOrder);
    noDeadBody_ = false;
}

void Stage4_1Layer::addDumpFields(eng::TraceFields& fields) const {
    fields.emplace_back("heart", heartTaken_);
    fields.emplace_back("heart_y", static_cast<double>(heart_ ? heart_->getPositionY() : 0));
    fields.emplace_back("body", !noDeadBody_);
    fields.emplace_back("lives", static_cast<long long>(autoSwitchLives_));
    fields.emplace_back("wall", static_cast<long long>(sawWallArray_ ? sawWallArray_->count() : 0));
    fields.emplace_back("flower", static_cast<double>(flower_ ? flower_->getPositionY() : 0));
    fields.emplace_back("horse", horseToRight_ != nullptr && !horseStopped_);
    fields.emplace_back("speed", static_cast<double>(getPlayer() ? getPlayer()->getWalkSpeed() : 0));
    // These two tell what the next restart will do, while the body field tells what has been laid
    // in this life.
    if (const Stage4_1Scene* scene = getStageScene()) {
        fields.emplace_back("leave_body", scene->getLeaveDeadBody());
        fields.emplace_back("body_x", static_cast<double>(scene->getDeadBodyX()));
    }
}

// --- contacts --------------------------------------------------------------------------------

void Stage4_1Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    using Rule = PropRule<Stage4_1Layer>;
    // The two tag columns are equal in every row, so a row stands for one tag of one type. Bricks
    // tagged kFlowerBrickTag or kLastStageTag have no row and get no reaction from this table.
    static const Rule kRules[] = {
        {GameObject::kTypeUnknownBrick, kFirstBrickTag, kFirstBrickTag, &Stage4_1Layer::onFirstBrick},
        {GameObject::kTypeThorny, kFieldSawTag, kFieldSawTag, &Stage4_1Layer::onFieldSaw},
        {GameObject::kTypeThorny, kFlowerTag, kFlowerTag, &Stage4_1Layer::onFlower},
        {GameObject::kTypeThorny, kWallSawTag, kWallSawTag, &Stage4_1Layer::onWallSaw},
        {GameObject::kTypeSensor, kHeartTag, kHeartTag, &Stage4_1Layer::onHeart},
        {GameObject::kTypeSensor, kFlowerTriggerTag, kFlowerTriggerTag, &Stage4_1Layer::onFlowerTrigger},
        {GameObject::kTypeSensor, kSwitchTag, kSwitchTag, &Stage4_1Layer::onSwitch},
        {GameObject::kTypeSensor, kWallSensorTag, kWallSensorTag, &Stage4_1Layer::onWallSensor},
        {GameObject::kTypeSensor, kHorseTriggerTag, kHorseTriggerTag, &Stage4_1Layer::onHorseTrigger},
        {GameObject::kTypeSensor, kShoeTag, kShoeTag, &Stage4_1Layer::onShoe},
        {GameObject::kTypeFloatPlatform, kFloat1Tag, kFloat1Tag, &Stage4_1Layer::onFloat1},
        {GameObject::kTypeMonster, kHorseTag, kHorseTag, &Stage4_1Layer::onHorse},
    };
    // The stage's own reaction runs first; the base handling follows for every contact, even when
    // a handler has just ended the life.
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

// Counts only a contact whose normal points up, on a brick not yet used up. Without a corpse the
// knock gives the heart; with one it shows the teeth and kills. Both ways widen the saw field.
void Stage4_1Layer::onFirstBrick(const PropTouch& touch) {
    auto* brick = dynamic_cast<UnknownBrick*>(touch.prop);
    if (touch.normal.y <= 0 || !brick || brick->isUsedUp()) return;
    if (noDeadBody_) {
        addCachedJob(cache_job(Stage4_1Layer::showHeart));
    } else {
        addCachedJob(cache_job(Stage4_1Layer::showSawBelowFirstBrick));
        gotoDead();
    }
    addCachedJob(cache_job(Stage4_1Layer::makeAdditionalSaw));
}

// With the heart taken, a death at centre x 450 stores true and 450 in the scene, and restarts lay
// a body at 450 until gotoDead of this class clears the flag. Without the heart, or without a
// scene to store it in, the death is an ordinary one.
void Stage4_1Layer::onFieldSaw(const PropTouch& touch) {
    Stage4_1Scene* scene = getStageScene();
    if (!heartTaken_ || !scene) {
        gotoDead();
        return;
    }
    // Only a life's first death counts; the base death keeps the flag the override clears,
    // so the body stays for the replay.
    if (isGameOver()) return;
    scene->setLeaveDeadBody(true);
    scene->setDeadBodyX(touch.player->getPositionX());
    PlatformStageLayer::gotoDead();
}

void Stage4_1Layer::onFlower(const PropTouch& touch) {
    touch.prop->setVisible(false);
    gotoDead();
}

void Stage4_1Layer::onWallSaw(const PropTouch&) {
    gotoDead();
}

void Stage4_1Layer::onHeart(const PropTouch&) {
    if (!heart_) return;
    heartTaken_ = true;
    heart_->setVisible(false);
    heart_->destroy(heroOnFoot(), kHeartRemoveDelay);
}

// Order matters: the brick must be used up before a touch here grows the flower, and an earlier
// pass does nothing. flower_ stays set after the flower sinks, so it grows once per layer.
void Stage4_1Layer::onFlowerTrigger(const PropTouch&) {
    if (flowerBrickUsed_ && !flower_) addCachedJob(cache_job(Stage4_1Layer::showFlower));
}

// Any touch bursts the wall, but only one with vertical speed counts as a landing and costs the
// switch a life. A hero who walks onto it with a y velocity of 0 uses none up.
void Stage4_1Layer::onSwitch(const PropTouch& touch) {
    const b2Body* hero = touch.player->getBody();
    if (hero && hero->GetLinearVelocity().y != 0) addCachedJob(cache_job(Stage4_1Layer::autoSwitchDestroy));
    addCachedJob(cache_job(Stage4_1Layer::destroySawWall));
    // Set at once, ahead of the queued jobs, so on the third landing autoSwitchDestroy still has
    // the last word on the picture.
    touch.prop->initWithFile("Switch_machine_on.png");
}

// While the switch has lives left, a touch in front of the wall turns it off and adds eight saws.
// If a wall still stands, the count goes from 8 to 16, and destroySawWall later removes them all.
// After the third landing the lives are 0 and the wall stays down.
void Stage4_1Layer::onWallSensor(const PropTouch&) {
    if (autoSwitchLives_ < 1) return;
    AudioManager::getSharedInstance()->playEffect("Audio_gear.mp3", false);
    if (switchAuto_) switchAuto_->initWithFile("Switch_machine_off.png");
    addCachedJob(cache_job(Stage4_1Layer::showSawWall));
}

void Stage4_1Layer::onHorseTrigger(const PropTouch& touch) {
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage4_1Layer::startHorse));
}

// The triggered test keeps the factor from piling up: a walk speed of 4 becomes 6, and a second
// take would make it 9.
void Stage4_1Layer::onShoe(const PropTouch& touch) {
    if (touch.prop->getTriggered()) return;
    touch.prop->setVisible(false);
    if (Player* hero = getPlayer()) hero->setWalkSpeed(hero->getWalkSpeed() * kShoeSpeedUp);
    AudioManager::getSharedInstance()->playEffect("Audio_gold.mp3", false);
}

// The flag is raised here and not in the job, so a second contact in the same step queues nothing;
// makeHiddenBrickLeft has no guard of its own.
void Stage4_1Layer::onFloat1(const PropTouch&) {
    if (leftBrickMade_) return;
    leftBrickMade_ = true;
    addCachedJob(cache_job(Stage4_1Layer::makeHiddenBrickLeft));
}

// Only a hero who walks left on the level, into the charge, stops the horse: x velocity below 0
// and y exactly 0. Standing still, running right or jumping kills, and so does a missing body,
// whose velocity is taken as (0, 0).
void Stage4_1Layer::onHorse(const PropTouch& touch) {
    const b2Body* hero = touch.player->getBody();
    const b2Vec2 velocity = hero ? hero->GetLinearVelocity() : b2Vec2(0, 0);
    if (velocity.x < 0 && velocity.y == 0) {
        addCachedJob(cache_job(Stage4_1Layer::destroyHorse));
    } else {
        gotoDead();
    }
}

void Stage4_1Layer::onActivate(UnknownBrick* brick) {
    if (stageTagOf(brick) == kFlowerBrickTag) flowerBrickUsed_ = true;
}

// --- jobs --------------------------------------------------------------------------------------

void Stage4_1Layer::showHeart() {
    // Taking the heart does not clear heart_, so a layer gives one heart at most.
    if (heart_) return;
    SensorObject* heart = SensorObject::create();
    if (!heart) return;
    setHeart(heart);
    heart->initWithFile("Stage4_1_heart.png");
    heart->setPosition(kHeartStart);
    getPropsArray()->addObject(heart);
    setStageTag(heart, kHeartTag);
    raisePopUp(heart, this, 0, kHeartTop, kHeartRise);
}

void Stage4_1Layer::makeAdditionalSaw() {
    if (additionalSawMade_) return;
    additionalSawMade_ = true;
    addFloorSaws(kAdditionalSawX, int(std::size(kAdditionalSawX)), kPropZOrder);
}

void Stage4_1Layer::showSawBelowFirstBrick() {
    if (!sawTeethShown_) {
        sawTeethShown_ = true;
        for (const eng::Vec2& corner : kTeethCorners) {
            if (GameObject* teeth = addPicture("Saw2_24x12_top.png", 0)) teeth->setLeftTopPostion(corner);
        }
    }
    gotoDead();
}

// The rise takes 0.4 s and the timer first fires at 3 s, so the flower stands at full height for
// about 2.6 s before it sinks.
void Stage4_1Layer::showFlower() {
    if (flower_) return;
    setFlower(raiseFlower(kFlowerStart, kFlowerTag, getMapOrLayer(), kFlowerTop, kFlowerRise));
    schedule(schedule_selector(Stage4_1Layer::hideFlower), kFlowerInterval);
}

void Stage4_1Layer::hideFlower(float) {
    sinkPopUp(flower_, kFlowerStart, kFlowerSink, kFlowerParking);
}

void Stage4_1Layer::makeHiddenBrickLeft() {
    addUnknownBrick(eng::Vec2(888, 192), kLastStageTag, true);
}

// Each saw is a child of the layer, an entry of sawWallArray_, where destroySawWall finds it, and
// an entry of the props array. The wall array is made once; a burst empties it and the next wall
// fills it again.
void Stage4_1Layer::showSawWall() {
    if (!sawWallArray_) setSawWallArray(GameObjectArray::create(kWallCapacity));
    for (int i = 0; i < kWallSaws; ++i) {
        ThornyObject* saw = ThornyObject::create();
        if (!saw) continue;
        saw->initWithFile("Saw_48x12_right.png");
        saw->setLeftBottomPostion(eng::Vec2(kWallX, kWallFirstY + kWallStep * float(i)));
        saw->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        setStageTag(saw, kWallSawTag);
        addChild(saw, kPropZOrder);
        sawWallArray_->addObject(saw);
        getPropsArray()->addObject(saw);
    }
}

// With no wall standing it returns early, so using the switch again shows no second burst. The
// list is emptied after the loop, since removing entries inside it would disturb the iteration.
void Stage4_1Layer::destroySawWall() {
    if (!sawWallArray_ || sawWallArray_->count() == 0) return;
    for (GameObject* saw : *sawWallArray_) saw->destroy(heroOnFoot(), 0);
    sawWallArray_->removeAllObjects();
    showBrickDestroyEffect(kWallBurst);
}

// The count goes 3, 2, 1, 0: two landings only lower it, and the third breaks the switch and the
// platform under it. A further landing gives -1, which is not 0, so the break runs once.
void Stage4_1Layer::autoSwitchDestroy() {
    if (--autoSwitchLives_ != 0) return;
    if (switchAuto_) {
        switchAuto_->initWithFile("Switch_machine_broken.png");
        switchAuto_->setVisible(false);
    }
    AudioManager::getSharedInstance()->playEffect("Audio_spring.mp3", false);
    if (float1_) float1_->broken(getPropsArray(), heroOnFoot(), kFloatBreakDelay);
}

// horseToRight_ is also the guard. It stays set after the horse is destroyed, so there is one
// charge per layer; if creation fails it stays null and a later call can try again.
void Stage4_1Layer::startHorse() {
    if (horseToRight_) return;
    AudioManager::getSharedInstance()->playEffect("Audio_cnm_hurt.mp3", false);
    MonsterObject* horse = MonsterObject::create();
    if (!horse) {
        ENG_LOG_ERROR("stage 4-1: the horse cannot be made");
        return;
    }
    setHorseToRight(horse);
    horse->initWithFile("Caonima_toright.png");
    horse->setRightBottomPostion(kHorseCorner);
    horse->createBox2dObjectWithPolyShape(getWorld(), kHorseWidth, kHorseHeight);
    if (b2Body* body = horse->getBody()) {
        // A kinematic body ignores gravity and keeps the velocity it is given, so the horse runs
        // level at a steady speed. Made a sensor below, it passes through the hero and leaves the
        // outcome to onHorse.
        body->SetType(b2_kinematicBody);
        body->SetLinearVelocity(kHorseVelocity);
    }
    horse->setSensor(true);
    getPropsArray()->addObject(horse);
    setStageTag(horse, kHorseTag);
    addChild(horse, kPropZOrder);
}

void Stage4_1Layer::destroyHorse() {
    if (!horseToRight_ || horseStopped_) return;
    horseStopped_ = true;
    showBrickDestroyEffect(horseToRight_->getPosition());
    horseToRight_->destroy(heroOnFoot(), 0);
}
