/*
 * Builds the two rooms of stage 2-1 and turns the hero's touches into traps. initStageProps lays
 * out the right room and then the left, tagging the props that need a reaction of their own. A
 * touch goes through a rule table to a small handler, which in most cases queues a job instead of
 * acting, because a Box2D world is locked during contact callbacks and bodies cannot be created or
 * change type there. The jobs then reach their props through the member pointers and the retained
 * saw array that were set while building.
 */
#include "stages/Stage2_1Layer.h"

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/SpriteBatchNode.h"
#include "physics/B2Tool.h"
#include "physics/BrickObject.h"
#include "physics/FloatPlatform.h"
#include "physics/MonsterObject.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"
#include "physics/ThornyObject.h"
#include "physics/UnknownBrick.h"

namespace {

// Stage tags of this stage's props.
enum StageTag : int {
    // The rule table picks a handler by prop type and stage tag, so a prop reacts only if it was
    // built with the tag its rule names.
    kGunTag = 0,
    kShieldTag = 1,
    kCorridorTriggerTag = 2,
    kGroundTriggerTag = 3,
    kFloat1Tag = 4,
    kFloat2Tag = 5,
    kFloat3Tag = 6,
    kBrokenBrickTag = 7,
};

constexpr int kPropZOrder = 10;
constexpr float kFireInterval = 1.0f;
// The horse charges and float 2 rises at these speeds, in m/s.
const b2Vec2 kHorseVelocity(-15, 0);
const b2Vec2 kFloat2Velocity(0, 5);

// The corridor: its brick rows and their saws share these columns.
constexpr float kCorridorLeft = 1248;
// Distance from one column to the next: the eight columns start at 1248, 1296 and so on up to
// 1584, so the corridor ends at 1632.
constexpr float kCorridorBrick = 48;
constexpr int kCorridorBricks = 8;
constexpr float kUpperRowBottom = 336;
constexpr float kLowerRowBottom = 192;
// The two saws, 48 apart, stand in the gap between the rows, which runs from 192 + 48 = 240 up to
// the bottom of the upper row at 336.
const eng::Vec2 kSawWall[] = {{1248, 240}, {1248, 288}};

}  // namespace

// count saws from firstX on, step apart, each with its lower-left corner at height y (its
// upper-left one when it hangs).
struct Stage2_1Layer::SawRow {
    const char* image;
    float firstX;
    // Negative to build from right to left: 816 with a step of -24 gives 816, 792, 768 and so on.
    float step;
    // Also used as the capacity of the row's sprite batch.
    int count;
    float y;
    bool hanging;
    bool edgeBody;
    // A sensor reports touches but does not push back, so the hero passes through the saw while
    // the deadly rule still applies.
    bool sensor;
};

namespace {

using SawRow = Stage2_1Layer::SawRow;
const SawRow kRoofSaws{
    "Saw_48x12_bottom.png", kCorridorLeft, kCorridorBrick, kCorridorBricks, 384, false, true, true};
const SawRow kHangingSaws{
    "Saw_48x12_top.png", kCorridorLeft, kCorridorBrick, kCorridorBricks, 192, true, true, true};
// The 26 saws run from 816 down to 816 - 25 * 24 = 216. The 22 floor saws start at 720 and end at
// the same 216.
const SawRow kCeilingSaws{"Saw2_24x12_top.png", 816, -24, 26, 480, true, false, false};
const SawRow kFloorSaws{"Saw2_24x12_bottom.png", 720, -24, 22, 96, false, false, true};

// A hanging saw is placed by its top edge, so y can simply be the underside of what it hangs from:
// 192 is the bottom of the lower brick row.
void placeCorner(GameObject* object, eng::Vec2 corner, bool hanging) {
    if (hanging) {
        object->setLeftTopPostion(corner);
    } else {
        object->setLeftBottomPostion(corner);
    }
}

}  // namespace

Stage2_1Layer::~Stage2_1Layer() {
    // Setting null releases the retained array. The other prop pointers are not retained and need
    // nothing here.
    setThornArray(nullptr);
}

void Stage2_1Layer::setThornArray(GameObjectArray* array) {
    eng::assignRetained(thornArray_, array);
}

// --- building --------------------------------------------------------------------------------

void Stage2_1Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    // Shifting the layer by -840 brings the seam to the left edge of the view, so the right room
    // shows first.
    setPosition(eng::Vec2(-kRoomSeam, 0));
    initRight();
    initLeft();
}

void Stage2_1Layer::initRight() {
    if (GameObject* sign = GameObject::create()) {
        sign->initWithFile(LocalizeManager::makeResourceFileName("Stage2_1_hello.png").c_str());
        sign->setLeftBottomPostion(eng::Vec2(888, 264));
        addChild(sign, kPropZOrder);
    }
    // A pickup that could not be created leaves a null pointer here, which gunHit and shieldHit
    // check for.
    setGun(addPickup("Stage2_1_gun.png", eng::Vec2(1068, 96), kGunTag));
    setShield(addPickup("Stage2_1_shield.png", eng::Vec2(1128, 96), kShieldTag));

    if (eng::Node* bricks = addBatch("UnknownBrickOver.png", 2 * kCorridorBricks)) {
        for (float bottom : {kUpperRowBottom, kLowerRowBottom}) {
            for (int i = 0; i < kCorridorBricks; ++i) {
                GameObject* brick = GameObject::create();
                if (!brick) continue;
                brick->initWithFile("UnknownBrickOver.png");
                brick->setLeftBottomPostion(eng::Vec2(kCorridorLeft + kCorridorBrick * float(i), bottom));
                brick->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
                bricks->addChild(brick);
            }
        }
    }
    addSawRow(kRoofSaws);
    setThornArray(GameObjectArray::create(kCorridorBricks));
    // This row alone goes into thornArray_, because showSawFall drops whatever is in it; the roof
    // saws stay where they are.
    for (ThornyObject* saw : addSawRow(kHangingSaws)) {
        thornArray_->addObject(saw);
        getPropsArray()->addObject(saw);
    }
    // Both triggers are centred on x 1440, the middle of the corridor's 1248 to 1632. This one
    // fills the gap between the brick rows, y 240 to 336, and the next one covers the space
    // beneath the lower row, 96 to 192.
    addTrigger(eng::Rect(1416, 240, 48, 96), kCorridorTriggerTag);
    addTrigger(eng::Rect(1416, 96, 48, 96), kGroundTriggerTag);

    MonsterObject* horse = MonsterObject::create();
    // The horse is built last, so returning here skips nothing else. Props added below this point
    // would be lost along with a failed horse.
    if (!horse) return;
    horse->initWithFile("Horse_1.png");
    horse->setLeftBottomPostion(eng::Vec2(1800, 96));
    horse->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    // A kinematic body moves by its velocity alone, without gravity, so runHorse has just a speed
    // to set. A static body would ignore that speed.
    if (b2Body* body = horse->getBody()) body->SetType(b2_kinematicBody);
    horse->setSensor(true);
    addChild(horse, kPropZOrder);
    getPropsArray()->addObject(horse);
    setHorse(horse);
}

void Stage2_1Layer::initLeft() {
    addSawRow(kCeilingSaws);
    addSawRow(kFloorSaws);
    // The platforms stand 144 apart and lead left towards the brick at 264; the middle one is 120
    // higher than its neighbours.
    setFloat1(addFloat(eng::Vec2(648, 192), kFloat1Tag));
    setFloat2(addFloat(eng::Vec2(504, 312), kFloat2Tag));
    setFloat3(addFloat(eng::Vec2(360, 192), kFloat3Tag));

    if (UnknownBrick* hidden = UnknownBrick::create()) {
        hidden->setLeftBottomPostion(eng::Vec2(600, 288));
        hidden->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
        // Visibility belongs to the sprite and leaves the body in place, so the hero can bump into
        // a brick he cannot see.
        hidden->setVisible(false);
        addChild(hidden, kPropZOrder);
    }

    BrickObject* brick = BrickObject::create();
    if (!brick) return;
    brick->setLeftBottomPostion(eng::Vec2(264, 288));
    brick->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    // The rule for this brick looks for kTypeGround together with kBrokenBrickTag; with another
    // type onBrokenBrick would not be called.
    brick->setType(GameObject::kTypeGround);
    setStageTag(brick, kBrokenBrickTag);
    addChild(brick, kPropZOrder);
    getPropsArray()->addObject(brick);
    setBrokenBrick(brick);
}

eng::Node* Stage2_1Layer::addBatch(const char* image, unsigned capacity) {
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create(image, capacity);
    if (!batch) return nullptr;
    // With the batch at the origin its children keep layer coordinates, so a corner means the same
    // for a batched prop as for one added straight to the layer.
    batch->setPosition(eng::Vec2(0, 0));
    addChild(batch, kPropZOrder);
    return batch;
}

// Returns plain pointers to saws that are children of the batch. The list is empty when the batch
// fails and shorter than count when a saw fails; the remaining saws keep their places because each
// position comes from i, not from the list's size.
std::vector<ThornyObject*> Stage2_1Layer::addSawRow(const SawRow& row) {
    std::vector<ThornyObject*> saws;
    eng::Node* batch = addBatch(row.image, unsigned(row.count));
    if (!batch) return saws;
    for (int i = 0; i < row.count; ++i) {
        ThornyObject* saw = ThornyObject::create();
        if (!saw) continue;
        saw->initWithFile(row.image);
        placeCorner(saw, eng::Vec2(row.firstX + row.step * float(i), row.y), row.hanging);
        if (row.edgeBody) {
            saw->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
        } else {
            saw->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        }
        if (row.sensor) saw->setSensor(true);
        batch->addChild(saw);
        saws.push_back(saw);
    }
    return saws;
}

SensorObject* Stage2_1Layer::addPickup(const char* image, eng::Vec2 corner, int tag) {
    SensorObject* pickup = SensorObject::create();
    if (!pickup) return nullptr;
    pickup->initWithFile(image);
    pickup->setLeftBottomPostion(corner);
    pickup->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    setStageTag(pickup, tag);
    addChild(pickup, kPropZOrder);
    return pickup;
}

// No picture is loaded: the area exists just as a sensor body, found by its tag.
void Stage2_1Layer::addTrigger(const eng::Rect& area, int tag) {
    SensorObject* trigger = SensorObject::create();
    if (!trigger) return;
    trigger->createBox2dObjectWithLeftBottomRect(getWorld(), area);
    setStageTag(trigger, tag);
    addChild(trigger, kPropZOrder);
}

// May return null, which the setters store as it is; the float jobs and gotoDead check for it.
FloatPlatform* Stage2_1Layer::addFloat(eng::Vec2 corner, int tag) {
    FloatPlatform* platform = FloatPlatform::create();
    if (!platform) return nullptr;
    platform->setLeftBottomPostion(corner);
    platform->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    setStageTag(platform, tag);
    addChild(platform, kPropZOrder);
    getPropsArray()->addObject(platform);
    return platform;
}

// --- the view --------------------------------------------------------------------------------

void Stage2_1Layer::setViewpointCenter(eng::Vec2 p) {
    // The same seam that initStageProps uses for the first view, so both agree on where the right
    // room begins.
    setRoomViewpointCenter(p, kRoomSeam);
}

// --- contacts --------------------------------------------------------------------------------

void Stage2_1Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // A row holds a prop type, the first and last stage tag it covers, and the handler. No two
    // rows share a type and tag, so their order does not matter. The saws get no tag from this
    // stage, which is why their row spans the whole range.
    static const Rule kRules[] = {
        {GameObject::kTypeSensor, kGunTag, kGunTag, &Stage2_1Layer::onGun},
        {GameObject::kTypeSensor, kShieldTag, kShieldTag, &Stage2_1Layer::onShield},
        {GameObject::kTypeSensor, kCorridorTriggerTag, kCorridorTriggerTag,
         &Stage2_1Layer::onCorridorTrigger},
        {GameObject::kTypeSensor, kGroundTriggerTag, kGroundTriggerTag, &Stage2_1Layer::onGroundTrigger},
        {GameObject::kTypeFloatPlatform, kFloat1Tag, kFloat1Tag, &Stage2_1Layer::onFloat1},
        {GameObject::kTypeFloatPlatform, kFloat2Tag, kFloat2Tag, &Stage2_1Layer::onFloat2},
        {GameObject::kTypeFloatPlatform, kFloat3Tag, kFloat3Tag, &Stage2_1Layer::onFloat3},
        {GameObject::kTypeGround, kBrokenBrickTag, kBrokenBrickTag, &Stage2_1Layer::onBrokenBrick},
        // Every saw, and the horse.
        {GameObject::kTypeThorny, 0, kLastStageTag, &Stage2_1Layer::onDeadly},
        {GameObject::kTypeMonster, 0, kLastStageTag, &Stage2_1Layer::onDeadly},
    };
    // The stage's rules run before the base class, so the handlers see the prop as it was before
    // the base reaction.
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage2_1Layer::onGun(const PropTouch& touch) {
    // Visibility doubles as the "not taken yet" mark: gunHit hides the sprite but leaves the body,
    // so later touches still arrive and must be ignored. The shield works the same way.
    if (touch.prop->isVisible()) addCachedJob(cache_job(Stage2_1Layer::gunHit));
}

void Stage2_1Layer::onShield(const PropTouch& touch) {
    if (touch.prop->isVisible()) addCachedJob(cache_job(Stage2_1Layer::shieldHit));
}

void Stage2_1Layer::onCorridorTrigger(const PropTouch& touch) {
    // Once the trigger is marked, further touches queue nothing. Without this check the horse's
    // sound would play again at every touch.
    if (touch.prop->getTriggered()) return;
    addCachedJob(cache_job(Stage2_1Layer::showSawWall));
    addCachedJob(cache_job(Stage2_1Layer::runHorse));
}

void Stage2_1Layer::onGroundTrigger(const PropTouch& touch) {
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage2_1Layer::showSawFall));
}

void Stage2_1Layer::onFloat1(const PropTouch& touch) {
    // A negative normal.y means the hero came down on top; bumps from the side or from below leave
    // the platform alone. Float 2, float 3 and the brick use the same test.
    if (touch.normal.y < 0) addCachedJob(cache_job(Stage2_1Layer::float1Touch));
}

void Stage2_1Layer::onFloat2(const PropTouch& touch) {
    if (touch.normal.y < 0) addCachedJob(cache_job(Stage2_1Layer::float2Touch));
}

void Stage2_1Layer::onFloat3(const PropTouch& touch) {
    if (touch.normal.y < 0) addCachedJob(cache_job(Stage2_1Layer::float3Touch));
}

void Stage2_1Layer::onBrokenBrick(const PropTouch& touch) {
    if (touch.normal.y < 0) addCachedJob(cache_job(Stage2_1Layer::brokenBrickDestroy));
}

void Stage2_1Layer::onDeadly(const PropTouch&) {
    // Runs at once instead of being queued, so it is called inside the contact callback.
    gotoDead();
}

void Stage2_1Layer::gotoDead() {
    if (float2_) {
        b2Body* body = float2_->getBody();
        // Changing a velocity is allowed while the world is locked, but changing the body's type
        // is not, so the platform is halted by speed alone. A float2Touch still waiting in the
        // queue checks isGameOver before it sets the platform moving.
        if (body && body->GetType() != b2_staticBody) body->SetLinearVelocity(b2Vec2(0, 0));
    }
    PlatformStageLayer::gotoDead();
}

// --- jobs --------------------------------------------------------------------------------------

void Stage2_1Layer::gunHit() {
    // Two begin-contacts in one step queue this twice; the gun is taken once.
    if (!gun_ || !gun_->isVisible()) return;
    AudioManager::getSharedInstance()->playEffect("Audio_gold.mp3");
    gun_->setVisible(false);
    // The timer's first call comes a full interval after scheduling, so this shot is fired
    // directly: shots fall at 0, 1, 2 seconds and so on.
    fire();
    schedule(schedule_selector(Stage2_1Layer::autoFire), kFireInterval);
}

void Stage2_1Layer::autoFire(float) {
    // The timer adds a bullet at every tick, so the same tick also clears out the spent ones.
    dropSpentBullets();
    fire();
}

void Stage2_1Layer::shieldHit() {
    if (!shield_ || !shield_->isVisible()) return;
    AudioManager::getSharedInstance()->playEffect("Audio_gold.mp3");
    shield_->setVisible(false);
}

void Stage2_1Layer::showSawWall() {
    if (sawWallShown_) return;
    // Set before the saws are built, so a second queued job cannot put another pair on top of the
    // first. The dump reports the same flag.
    sawWallShown_ = true;
    AudioManager::getSharedInstance()->playEffect("Audio_gear.mp3");
    for (const eng::Vec2& corner : kSawWall) {
        ThornyObject* saw = ThornyObject::create();
        if (!saw) continue;
        saw->initWithFile("Saw_48x12_left.png");
        saw->setLeftBottomPostion(corner);
        saw->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        addChild(saw, kPropZOrder);
    }
}

void Stage2_1Layer::runHorse() {
    AudioManager::getSharedInstance()->playEffect("Audio_cnm_hurt.mp3");
    b2Body* body = horse_ ? horse_->getBody() : nullptr;
    if (!body) return;
    body->SetLinearVelocity(kHorseVelocity);
    // A body that has been lying still may be asleep, and the world step does not move a sleeping
    // body.
    body->SetAwake(true);
}

// These saws are sensors, so once dynamic they fall through whatever is below them, yet touching
// one still kills.
void Stage2_1Layer::showSawFall() {
    for (GameObject* saw : thornArray_->snapshot()) {
        if (b2Body* body = saw->getBody()) B2Tool::makeDynamic(body);
    }
}

// Must be called from a job, not from a contact handler, because it changes the body's type. A
// missing platform or body is skipped.
void Stage2_1Layer::dropFloat(FloatPlatform* platform) {
    if (b2Body* body = platform ? platform->getBody() : nullptr) B2Tool::makeDynamic(body);
}

void Stage2_1Layer::float1Touch() {
    dropFloat(float1_);
}

void Stage2_1Layer::float2Touch() {
    b2Body* body = float2_ ? float2_->getBody() : nullptr;
    if (!body || isGameOver()) return;
    // Kinematic, so neither gravity nor the hero's weight slows the climb. Landing again just sets
    // the same type and speed once more.
    body->SetType(b2_kinematicBody);
    body->SetLinearVelocity(kFloat2Velocity);
}

void Stage2_1Layer::float3Touch() {
    dropFloat(float3_);
}

void Stage2_1Layer::brokenBrickDestroy() {
    // The player is needed too, because the call passes on whatever he is standing on.
    if (brokenBrick_ && getPlayer()) brokenBrick_->broken(getPropsArray(), getPlayer()->getObjectOnFoot(), 0);
}

// --- the runner's dump -------------------------------------------------------------------

void Stage2_1Layer::addDumpFields(eng::TraceFields& fields) const {
    fields.emplace_back("autofire", isScheduled(schedule_selector(Stage2_1Layer::autoFire)));
    fields.emplace_back("saw_wall", sawWallShown_);
    // The field is left out, not written as 0, when there is no body. It reads 0 until runHorse
    // sets -15; float2_vy likewise goes from 0 to 5 and back to 0 at death.
    if (const b2Body* body = horse_ ? horse_->getBody() : nullptr)
        fields.emplace_back("horse_vx", double(body->GetLinearVelocity().x));
    if (const b2Body* body = float2_ ? float2_->getBody() : nullptr)
        fields.emplace_back("float2_vy", double(body->GetLinearVelocity().y));
    fields.emplace_back("brick_broken", brokenBrick_ && brokenBrick_->isDestroyed());
}
