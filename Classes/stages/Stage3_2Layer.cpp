/*
 * Builds the traps of stage 3-2 and springs them from the hero's touches. A contact goes through a
 * rule table to a small reaction, which can kill at once or queue a job; the jobs create bodies,
 * start timers and change the switch outside the contact callback. Each frame runs the base step
 * first, then moves the float's body after its picture and clears away bridge pieces that have
 * gone. The bridge hangs on three shared values, bridgeUp_, switchBroken_ and switchLives_: a
 * raised bridge blocks another raise, and a broken switch cancels the fall.
 */
#include "stages/Stage3_2Layer.h"

#include "app/AudioManager.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/SpriteBatchNode.h"
#include "engine/TMXTiledMap.h"
#include "physics/B2Tool.h"
#include "physics/BulletObject.h"
#include "physics/ContactListener.h"
#include "physics/FloatPlatform.h"
#include "physics/GroundObject.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"
#include "physics/SlimeObject.h"
#include "physics/SlimeWithPlatformContactListener.h"
#include "physics/ThornyObject.h"
#include "physics/UnknownBrick.h"

namespace {

// A reaction is picked by object type and tag together, so the flower and the hidden saws, both
// thorny, must keep different tags.
constexpr int kLeftHiddenBrickTag = 0;
constexpr int kRightHiddenBrickTag = 1;
constexpr int kFlowerTriggerTag = 3;
constexpr int kFlowerTag = 4;
constexpr int kFloat1Tag = 5;
constexpr int kFloatTriggerTag = 6;
constexpr int kHiddenSawTag = 7;
constexpr int kSlimeTriggerTag = 8;
constexpr int kSwitchTag = 9;
constexpr int kBridgeTag = 10;

constexpr int kPropZOrder = 10;
constexpr int kSensorZOrder = 0;
constexpr float kBlock = 48;
constexpr float kRowY = 264;

constexpr float kMissileDelay = 0.5f;
const eng::Vec2 kMissileCorner(456, 120);
const b2Vec2 kMissileVelocity(-8, 0);

// The flower climbs 48 units, from 216 to 264, and later sinks 72 to 192, which is 24 below where
// it started.
const eng::Vec2 kFlowerStart(576, 216);
const eng::Vec2 kFlowerTop(576, 264);
const eng::Vec2 kFlowerBottom(576, 192);
constexpr float kFlowerRise = 0.4f;
constexpr float kFlowerSink = 0.6f;
constexpr float kFlowerStay = 3.0f;
// Where the sunk flower's body waits, well away from every path (metres).
const b2Vec2 kFlowerBodyParking(1, 1.0f / 3);

const eng::Vec2 kFloat1Corner(672, 216);
constexpr float kFloat1TargetX = 864;
constexpr float kFloat1Move = 0.2f;

// The saws stand 72 apart, the width of their picture, so the three cover the floor from 624 to
// 840 without a gap.
const float kHiddenSawX[] = {624, 696, 768};
constexpr float kFloorY = 96;

const eng::Vec2 kSlimeCorner(1344, 216);
const b2Vec2 kSlimeVelocity(-3, 10);
constexpr float kSlimeInterval = 0.7f;

const eng::Vec2 kSwitchCorner(1536, 96);
// The last of the twenty pieces starts at 1632 + 19 * 24 = 2088, so a full bridge spans 1632 to
// 2112.
constexpr float kFirstBridgeX = 1632;
constexpr int kBridgePieces = 20;
constexpr float kBridgePieceWidth = 24;
constexpr float kBridgeStay = 2.0f;
const eng::Vec2 kBridgeBurst(1800, 96);
constexpr int kCrashBridgeCapacity = 100;

const char* const kSwitchOff = "Switch_machine_off.png";
const char* const kSwitchOn = "Switch_machine_on.png";
const char* const kSwitchBroken = "Switch_machine_broken.png";
const char* const kTeethImage = "Saw2_24x12_top.png";
constexpr float kTeethWidth = 24;
const float kHiddenBrickX[] = {360, 408};

}  // namespace

// Passing null releases each retained array. The flower, the float and the switch are plain
// pointers that this class does not own, so they need nothing here.
Stage3_2Layer::~Stage3_2Layer() {
    setGroundShouldFallArray1(nullptr);
    setGroundShouldFallArray2(nullptr);
    setCrashBridgeArray(nullptr);
}

void Stage3_2Layer::setGroundShouldFallArray1(GameObjectArray* array) {
    eng::assignRetained(groundShouldFall1_, array);
}

void Stage3_2Layer::setGroundShouldFallArray2(GameObjectArray* array) {
    eng::assignRetained(groundShouldFall2_, array);
}

void Stage3_2Layer::setCrashBridgeArray(GameObjectArray* array) {
    eng::assignRetained(crashBridgeArray_, array);
}

// --- building --------------------------------------------------------------------------------

void Stage3_2Layer::initListener() {
    PlatformStageLayer::initListener();
    getContactListener()->addListener(SlimeWithPlatformContactListener::create());
}

void Stage3_2Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    scheduleOnce(schedule_selector(Stage3_2Layer::showMissileToLeft), kMissileDelay);
    addBrickRow();
    addHiddenBrick(eng::Vec2(kHiddenBrickX[0], kRowY), kLeftHiddenBrickTag);
    addHiddenBrick(eng::Vec2(kHiddenBrickX[1], kRowY), kRightHiddenBrickTag);
    // This band covers x from 532.8 to 556.8, so a hero coming from the left sets the flower off
    // about 19 units before its left edge at 576.
    addSensor(eng::Rect(532.8f, 240, 24, 240), kFlowerTriggerTag);
    addSensor(eng::Rect(660, 240, 24, 240), kFloatTriggerTag);
    addFloat1();
    addHiddenSaws();
    addHiddenBrick(eng::Vec2(1152, 216), kLastStageTag);
    addSensor(eng::Rect(1296, 216, 24, 240), kSlimeTriggerTag);
    addSwitch();
    // Every raise adds twenty pieces; the capacity is only where the array starts.
    setCrashBridgeArray(GameObjectArray::create(kCrashBridgeCapacity));
}

void Stage3_2Layer::addBrickRow() {
    // The batch grows past its capacity if it must.
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create("UnknownBrickOver.png", 8);
    if (!batch) return;
    // With the batch at the origin, a brick's position inside it equals its position in the layer,
    // which keeps the pictures over their bodies.
    batch->setPosition(eng::Vec2(0, 0));
    addChild(batch, kPropZOrder);
    // The bricks start at 72, 120 and so on up to 312. The row therefore ends at 360, exactly
    // where the first hidden brick continues it at the same height.
    for (int i = 0; i < 6; ++i) {
        ThornyObject* brick = ThornyObject::create();
        if (!brick) continue;
        if (batch->getTexture()) brick->initWithTexture(batch->getTexture());
        brick->setLeftBottomPostion(eng::Vec2(72 + kBlock * float(i), kRowY));
        brick->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
        batch->addChild(brick);
    }
}

void Stage3_2Layer::addHiddenBrick(eng::Vec2 corner, int tag) {
    UnknownBrick* brick = UnknownBrick::create();
    if (!brick) return;
    brick->setLeftBottomPostion(corner);
    brick->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
    // Hiding only stops the drawing. The body is still in the world, so the hero can knock against
    // a brick he cannot see.
    brick->setVisible(false);
    setStageTag(brick, tag);
    addChild(brick, kPropZOrder);
}

void Stage3_2Layer::addSensor(const eng::Rect& area, int tag) {
    SensorObject* sensor = SensorObject::create();
    if (!sensor) return;
    sensor->createBox2dObjectWithLeftBottomRect(getWorld(), area);
    setStageTag(sensor, tag);
    addChild(sensor, kSensorZOrder);
}

void Stage3_2Layer::addFloat1() {
    FloatPlatform* platform = FloatPlatform::create();
    if (!platform) return;
    platform->setLeftBottomPostion(kFloat1Corner);
    platform->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    setStageTag(platform, kFloat1Tag);
    addChild(platform, kPropZOrder);
    setFloat1(platform);
}

void Stage3_2Layer::addHiddenSaws() {
    for (float x : kHiddenSawX) {
        ThornyObject* saw = ThornyObject::create();
        if (!saw) continue;
        saw->initWithFile("Saw_72x12.png");
        saw->setLeftBottomPostion(eng::Vec2(x, kFloorY));
        saw->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        // As sensors the saws report a touch without blocking the hero, and onHiddenSaw then makes
        // the touched one visible.
        saw->setSensor(true);
        saw->setVisible(false);
        setStageTag(saw, kHiddenSawTag);
        addChild(saw, kSensorZOrder);
    }
}

void Stage3_2Layer::addSwitch() {
    SensorObject* machine = SensorObject::create();
    if (!machine) return;
    machine->initWithFile(kSwitchOff);
    machine->setLeftBottomPostion(kSwitchCorner);
    machine->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    setStageTag(machine, kSwitchTag);
    addChild(machine, kPropZOrder);
    setSwitch(machine);
}

// --- the frame ---------------------------------------------------------------------------------

void Stage3_2Layer::update(float dt) {
    // The base frame may end this layer's place in the scene.
    retain();
    PlatformStageLayer::update(dt);
    followFloat1Picture(dt);
    dropFallenBridgePieces();
    release();
}

void Stage3_2Layer::followFloat1Picture(float dt) {
    // Until the trigger has set floatMoving_, the body is left as it was created.
    b2Body* body = (floatMoving_ && float1_) ? float1_->getBody() : nullptr;
    // The body reaches the picture in the world's next step, which is never 0 long.
    const float step = worldStepFor(dt);
    if (!body || step <= 0) return;
    // A kinematic body follows its set velocity and ignores gravity and the weight of the hero.
    // Setting the same type again in later frames changes nothing.
    body->SetType(b2_kinematicBody);
    const float pictureX = float1_->getPositionX() / PTM_RATIO;
    // The speed is chosen to close the gap in one world step: a picture 0.1 m ahead with a step of
    // 0.02 s gives 5 m/s. Once the picture rests and the body has caught up, the gap and so the
    // speed fall to 0.
    body->SetLinearVelocity(b2Vec2((pictureX - body->GetPosition().x) / step, 0));
}

void Stage3_2Layer::dropFallenBridgePieces() {
    if (!crashBridgeArray_) return;
    // The loop walks a copy because it removes pieces from the array itself.
    for (GameObject* piece : crashBridgeArray_->snapshot()) {
        // A piece must be both marked destroyed and without a body before it leaves. One that is
        // destroyed but still has its body waits for a later frame.
        if (!piece->isDestroyed() || piece->getBody()) continue;
        getPropsArray()->removeObject(piece);
        piece->removeFromParentAndCleanup(true);
        crashBridgeArray_->removeObject(piece);
    }
}

// --- contacts --------------------------------------------------------------------------------

void Stage3_2Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // Each row gives a type, the lowest and highest tag it accepts, and the reaction. Missiles and
    // slimes take the whole range from 0 to kLastStageTag, while the other rows accept a single
    // tag. The table is static and holds member pointers, so one copy serves every instance of the
    // layer.
    static const Rule kRules[] = {
        {GameObject::kTypeSensor, kFlowerTriggerTag, kFlowerTriggerTag, &Stage3_2Layer::onFlowerTrigger},
        {GameObject::kTypeSensor, kFloatTriggerTag, kFloatTriggerTag, &Stage3_2Layer::onFloatTrigger},
        {GameObject::kTypeSensor, kSlimeTriggerTag, kSlimeTriggerTag, &Stage3_2Layer::onSlimeTrigger},
        {GameObject::kTypeSensor, kSwitchTag, kSwitchTag, &Stage3_2Layer::onSwitch},
        {GameObject::kTypeUnknownBrick, kLeftHiddenBrickTag, kLeftHiddenBrickTag,
         &Stage3_2Layer::onLeftHiddenBrick},
        {GameObject::kTypeUnknownBrick, kRightHiddenBrickTag, kRightHiddenBrickTag,
         &Stage3_2Layer::onRightHiddenBrick},
        {GameObject::kTypeBullet, 0, kLastStageTag, &Stage3_2Layer::onMissile},
        {GameObject::kTypeThorny, kFlowerTag, kFlowerTag, &Stage3_2Layer::onFlower},
        {GameObject::kTypeThorny, kHiddenSawTag, kHiddenSawTag, &Stage3_2Layer::onHiddenSaw},
        {GameObject::kTypeSlime, 0, kLastStageTag, &Stage3_2Layer::onSlime},
    };
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage3_2Layer::PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                                    b2Vec2 normal) {
    const int type = GameObject::typeOf(prop);
    // Box2D enables a contact again at each step, so it has to be disabled here for as long as the
    // two overlap. The begin callback has already run by then, which is why a slime he passes
    // through still kills.
    if (type == GameObject::kTypeSlime || (type == GameObject::kTypeBullet && isSideTouch(normal)))
        contact->SetEnabled(false);
    PlatformStageLayer::PlayerWithPropsPreSolveCallback(player, prop, contact, normal);
}

void Stage3_2Layer::BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // This mirrors onMissile for the opposite order of the pair. Both use the same test, so the
    // outcome does not depend on which fixture Box2D names first.
    if (prop == getPlayer() && isSideTouch(normal)) gotoDead();
    PlatformStageLayer::BulletWithPropsBeginContactCallback(bullet, prop, contact, normal);
}

void Stage3_2Layer::BulletWithPropsPreSolveCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                                    b2Vec2 normal) {
    if (prop == getPlayer() && isSideTouch(normal)) contact->SetEnabled(false);
    PlatformStageLayer::BulletWithPropsPreSolveCallback(bullet, prop, contact, normal);
}

void Stage3_2Layer::onFlowerTrigger(const PropTouch& touch) {
    // Box2D locks its world during contact callbacks, and no body may be created then. The
    // reactions that build something therefore queue a job instead of doing the work here.
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage3_2Layer::showFlower));
}

void Stage3_2Layer::onFloatTrigger(const PropTouch& touch) {
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage3_2Layer::beginFloatMoveRight));
}

void Stage3_2Layer::onSlimeTrigger(const PropTouch&) {
    // No triggered check is needed: slimesToSend_ limits the stream however many times this is
    // queued.
    addCachedJob(cache_job(Stage3_2Layer::showSlime));
}

void Stage3_2Layer::onSwitch(const PropTouch& touch) {
    // Any touch with vertical speed counts as a landing.
    const b2Body* hero = touch.player->getBody();
    // Walking over the switch on level ground has a vertical speed of 0, so it raises the bridge
    // without costing a life. A jump up through it counts just as a fall does.
    if (hero && hero->GetLinearVelocity().y != 0) addCachedJob(cache_job(Stage3_2Layer::switchDestroy));
    addCachedJob(cache_job(Stage3_2Layer::switchTouch));
}

void Stage3_2Layer::onLeftHiddenBrick(const PropTouch& touch) {
    // Only a normal with an upward part counts, so a purely sideways touch, where y is 0, leaves
    // the teeth hidden.
    if (touch.normal.y > 0) addCachedJob(cache_job(Stage3_2Layer::showThorn1));
}

void Stage3_2Layer::onRightHiddenBrick(const PropTouch& touch) {
    if (touch.normal.y > 0) addCachedJob(cache_job(Stage3_2Layer::showThorn2));
}

void Stage3_2Layer::onMissile(const PropTouch& touch) {
    // From straight above he rides it.
    if (isSideTouch(touch.normal)) gotoDead();
}

void Stage3_2Layer::onFlower(const PropTouch& touch) {
    touch.prop->setVisible(false);
    gotoDead();
}

void Stage3_2Layer::onHiddenSaw(const PropTouch& touch) {
    touch.prop->setVisible(true);
    gotoDead();
}

void Stage3_2Layer::onSlime(const PropTouch& touch) {
    touch.prop->initWithFile("Slime_2.png");
    gotoDead();
}

// --- timers and jobs ---------------------------------------------------------------------------

void Stage3_2Layer::showMissileToLeft(float) {
    AudioManager::getSharedInstance()->playEffect("Audio_missile.mp3");
    BulletObject* missile = addMissile("Missile_48x72_toleft.png", kMissileCorner, kLastStageTag,
                                       getMapOrLayer(), 0, kMissileVelocity);
    // Without a missile the flag stays false, so the dump reports only one that was really made,
    // although the sound has already played.
    if (!missile) return;
    // Solid, so that it carries the hero who lands on it.
    missile->setSensor(false);
    missileFired_ = true;
}

void Stage3_2Layer::showThorn1() {
    showTeeth(0);
}

void Stage3_2Layer::showThorn2() {
    showTeeth(1);
}

void Stage3_2Layer::showTeeth(int brick) {
    // Every knock queues this; the teeth hang there once.
    if (teethShown_[brick]) return;
    teethShown_[brick] = true;
    for (int i = 0; i < 2; ++i) {
        GameObject* teeth = GameObject::create();
        if (!teeth) continue;
        teeth->initWithFile(kTeethImage);
        // The top edge of the teeth sits at the bottom edge of the brick, y 264. For the left
        // brick they start at 360 and 384 and together span its 48 units.
        teeth->setLeftTopPostion(eng::Vec2(kHiddenBrickX[brick] + kTeethWidth * float(i), kRowY));
        addChild(teeth, kPropZOrder);
    }
}

void Stage3_2Layer::showFlower() {
    // Nothing here clears flower_ after it sinks, so a later touch of the trigger cannot raise a
    // second flower.
    if (flower_) return;
    setFlower(raiseFlower(kFlowerStart, kFlowerTag, getMapOrLayer(), kFlowerTop, kFlowerRise));
    // The wait counts from this call and not from the end of the rise, so with 0.4 s spent
    // climbing the flower stays up for about 2.6 s.
    schedule(schedule_selector(Stage3_2Layer::hideFlower), kFlowerStay);
}

void Stage3_2Layer::hideFlower(float) {
    sinkPopUp(flower_, kFlowerBottom, kFlowerSink, kFlowerBodyParking);
}

void Stage3_2Layer::beginFloatMoveRight() {
    if (!float1_) return;
    // The action moves only the picture; followFloat1Picture brings the body along in later
    // frames.
    float1_->runAction(eng::MoveTo::create(kFloat1Move, eng::Vec2(kFloat1TargetX, float1_->getPositionY())));
    floatMoving_ = true;
}

void Stage3_2Layer::showSlime() {
    // The first slime leaves at once and the rest follow the timer, at about 0.7, 1.4 and 2.1 s.
    // The tick at 2.8 s finds none left and stops the timer. Another touch of the trigger in
    // between sends one early, but the total stays at four.
    showSlimeInternal(0);
    schedule(schedule_selector(Stage3_2Layer::showSlimeInternal), kSlimeInterval);
}

void Stage3_2Layer::showSlimeInternal(float) {
    if (slimesToSend_ == 0) {
        unschedule(schedule_selector(Stage3_2Layer::showSlimeInternal));
        return;
    }
    SlimeObject* slime = addLeapingSlime(kSlimeCorner, kSlimeVelocity);
    // The count drops only after a slime was made, so a failed one is tried again at the next
    // tick.
    if (!slime) return;
    lastSlime_ = slime;
    --slimesToSend_;
}

void Stage3_2Layer::switchTouch() {
    // While a bridge stands, touching the switch neither adds pieces nor restarts the two seconds.
    if (bridgeUp_ || !crashBridgeArray_) return;
    for (int i = 0; i < kBridgePieces; ++i) {
        GroundObject* piece = GroundObject::create();
        if (!piece) continue;
        piece->initWithFile("Bridge.png");
        piece->setLeftTopPostion(eng::Vec2(kFirstBridgeX + kBridgePieceWidth * float(i), kFloorY));
        piece->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
        setStageTag(piece, kBridgeTag);
        addChild(piece, 0);
        // Each piece goes into both arrays, and dropFallenBridgePieces must later take it out of
        // both.
        getPropsArray()->addObject(piece);
        crashBridgeArray_->addObject(piece);
    }
    // The landing that breaks the switch can also raise the bridge, so the broken picture must win
    // over the lit one.
    if (switch_) switch_->initWithFile(switchBroken_ ? kSwitchBroken : kSwitchOn);
    AudioManager::getSharedInstance()->playEffect("Audio_gear.mp3");
    bridgeUp_ = true;
    scheduleOnce(schedule_selector(Stage3_2Layer::bridgeFall), kBridgeStay);
}

void Stage3_2Layer::switchDestroy() {
    // Landings after the third go on counting without effect.
    if (--switchLives_ != 0) return;
    if (switch_) switch_->initWithFile(kSwitchBroken);
    switchBroken_ = true;
    AudioManager::getSharedInstance()->playEffect("Audio_spring.mp3");
}

void Stage3_2Layer::bridgeFall(float) {
    // Returning before bridgeUp_ is cleared is what makes the bridge permanent: the pieces stay,
    // and switchTouch finds it up from then on. This also holds when the switch breaks while the
    // fall is already pending.
    if (switchBroken_) return;
    if (switch_) switch_->initWithFile(kSwitchOff);
    Player* hero = getPlayer();
    SpriteArray* onFoot = hero ? hero->getObjectOnFoot() : nullptr;
    if (crashBridgeArray_) {
        // The pieces are only told to go here. They stay in the arrays until update finds them
        // destroyed and without a body.
        for (GameObject* piece : *crashBridgeArray_) piece->destroy(onFoot, 0);
    }
    // From here the switch can raise a new bridge, even if some old pieces have not yet left the
    // arrays.
    bridgeUp_ = false;
    showBrickDestroyEffect(kBridgeBurst);
}

// --- the runner's view -------------------------------------------------------------------------

void Stage3_2Layer::addDumpFields(eng::TraceFields& fields) const {
    std::string flower = "none";
    if (flower_) {
        // The comparison is exact, which works because hideFlower hands over this same constant as
        // the parking place.
        const bool parked = flower_->getBody() && flower_->getBody()->GetPosition() == kFlowerBodyParking;
        // A flower that killed the hero is invisible and counts as hidden. One that is visible but
        // has no body yet is still rising and cannot hurt him.
        flower = !flower_->isVisible() || parked ? "hidden" : flower_->getBody() ? "deadly" : "rising";
    }
    std::string machine = "off";
    if (switchBroken_) {
        machine = "broken";
    } else if (bridgeUp_) {
        machine = "on";
    }
    long long standing = 0;
    if (crashBridgeArray_) {
        // A piece counts while it has a body, so one that has lost it is left out even before it
        // leaves the array.
        for (const GameObject* piece : *crashBridgeArray_) standing += piece->getBody() != nullptr;
    }
    fields.emplace_back("missile", static_cast<long long>(missileFired_));
    fields.emplace_back("teeth", static_cast<long long>(teethShown_[0]) + teethShown_[1]);
    fields.emplace_back("flower", flower);
    fields.emplace_back("float_x", static_cast<double>(float1_ ? float1_->getPositionX() : -1));
    fields.emplace_back("slimes", static_cast<long long>(kSlimeStream - slimesToSend_));
    fields.emplace_back("switch", machine);
    // Landings after the break take this below zero, so the switch field, not this number, tells
    // whether it is broken.
    fields.emplace_back("lives", static_cast<long long>(switchLives_));
    fields.emplace_back("bridge", standing);
}
