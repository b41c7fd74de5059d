/*
 * Builds the props of one side-scrolling stage and turns contacts into traps, deaths and
 * breakages. initStageProps() creates the bodies and gives most of them a stage tag; a contact
 * with the hero is then looked up by type and tag in a rule table that picks a handler. Handlers
 * either kill the hero directly or queue a job, and the jobs act on the arrays and pointers stored
 * while building or by an earlier job. Contacts that arrive with the bullet listed first are
 * turned round and sent through the same table.
 */
#include "stages/Stage2_5Layer.h"

#include "app/AudioManager.h"
#include "engine/TMXTiledMap.h"
#include "physics/BrickObject.h"
#include "physics/BulletObject.h"
#include "physics/FloatPlatform.h"
#include "physics/GroundObject.h"
#include "physics/MonsterObject.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"
#include "physics/ThornyObject.h"
#include "physics/UnknownBrick.h"

namespace {

// Stage tags of this stage's props.
enum StageTag : int {
    kMissile1Tag = 0,
    kMissileToRightTag = 1,
    // One tag is shared by a whole floor, so a touch on a single block stands for the entire
    // group.
    kGround1Tag = 2,
    kGround2Tag = 3,
    kHiddenBrickTag = 4,
    kSlimeTriggerTag = 5,
    kMissileTriggerTag = 6,
    kCollapseTriggerTag = 7,
    kFlowerTriggerTag = 8,
    kFlower1Tag = 9,
    kFlower2Tag = 10,
    kCrashBrickTag = 11,
    kPipeTopTriggerTag = 12,
    kMissileStopTriggerTag = 13,
    kFloat1Tag = 14,
    kTankTriggerTag = 15,
    kTankTag = 16,
};

constexpr int kPropZOrder = 10;
constexpr int kTankZOrder = 20;

// One tile of the floor grid, in points. At 24 points to the metre, as the missile speeds work
// out, a tile is 2 m.
constexpr float kBlock = 48;
constexpr int kCrashBricks = 2;

const char* const kMissileSound = "Audio_missile.mp3";
const eng::Vec2 kMissile1Corner(240, 456);
// Straight down at 168 points a second, untouched by gravity.
const b2Vec2 kMissile1Velocity(0, -7);
const eng::Vec2 kMissileToRightCorner(936, 120);
// 3 m/s is 72 points a second, less than half the speed of the falling missile.
const b2Vec2 kMissileToRightVelocity(3, 0);

const eng::Vec2 kSlimeCorner(840, 240);
const b2Vec2 kSlimeLeap(-3, 10);

const eng::Vec2 kFlower1Centre(1608, 216);
const eng::Vec2 kFlower2Centre(1848, 216);
// Added to a flower's centre to give its end point: 216 + 48 = 264, one tile higher, reached in
// 0.4 s.
const eng::Vec2 kFlowerRise(0, 48);
constexpr float kFlowerRiseTime = 0.4f;

constexpr float kPipeSawTop = 408;
// Saws stand 24 points apart from 1680, so with 24-point pictures they fill 1680 to 1776, the same
// span as the two breaking bricks below.
const float kPipeSawX[] = {1680, 1704, 1728, 1752};

constexpr float kFloatBreakDelay = 0.5f;
const b2Vec2 kTankCharge(-10, 0);

// A block counts as fallen once its body is dynamic or gone, so the total does not drop back when
// a fallen block loses its body. A null array counts as 0.
long long fallenBlocks(const GameObjectArray* blocks) {
    long long fallen = 0;
    if (blocks) {
        for (const GameObject* block : *blocks) {
            const b2Body* body = block->getBody();
            fallen += !body || body->GetType() == b2_dynamicBody;
        }
    }
    return fallen;
}

// The floors' arrays hold ground blocks only.
void dropAll(const GameObjectArray* blocks) {
    // Null until the floor has been built, and again after the destructor has cleared it.
    if (!blocks) return;
    for (GameObject* block : *blocks) static_cast<GroundObject*>(block)->fall();
}

// -1 stands for "no object", whether it was never created or is already destroyed; real positions
// in this stage are positive.
double xOf(const GameObject* object) {
    return object && !object->isDestroyed() ? object->getPositionX() : -1.0;
}

}  // namespace

// Passing null makes each setter release the array it retained. The plain GameObject pointers are
// not owned, so they need nothing here.
Stage2_5Layer::~Stage2_5Layer() {
    setGroundShouldFallArray1(nullptr);
    setGroundShouldFallArray2(nullptr);
    setCrashBrickArray(nullptr);
}

void Stage2_5Layer::setGroundShouldFallArray1(GameObjectArray* blocks) {
    eng::assignRetained(groundShouldFallArray1_, blocks);
}

void Stage2_5Layer::setGroundShouldFallArray2(GameObjectArray* blocks) {
    eng::assignRetained(groundShouldFallArray2_, blocks);
}

void Stage2_5Layer::setCrashBrickArray(GameObjectArray* bricks) {
    eng::assignRetained(crashBrickArray_, bricks);
}

// --- building --------------------------------------------------------------------------------

void Stage2_5Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    // Columns start at x 0, 48 and so on to 768: 768 / 48 + 1 = 17 columns of two blocks, 34 in
    // all.
    setGroundShouldFallArray1(addFallingGround(0, 768, kGround1Tag));
    // These two hidden bricks share kHiddenBrickTag, and the falling missile breaks on either one
    // once it is visible.
    addUnknownBrick(eng::Vec2(240, 192), true);
    addUnknownBrick(eng::Vec2(288, 192), true);
    addSensor(eng::Rect(744, 240, 192, 48), kSlimeTriggerTag, 0);
    addSensor(eng::Rect(1152, 96, 168, 96), kMissileTriggerTag, 0);
    setGroundShouldFallArray2(addFallingGround(1440, 1584, kGround2Tag));
    // Spans x 1368 to 1416, so it ends 24 points before the floor at 1440 and the collapse is
    // normally set off before the hero steps on it.
    addSensor(eng::Rect(1368, 96, 48, 384), kCollapseTriggerTag, 0);
    addSensor(eng::Rect(1536, 240, 48, 240), kFlowerTriggerTag, 0);
    // The array groups the pair so that touching one can break both; the bricks are also in the
    // props array like the other props.
    GameObjectArray* crashBricks = GameObjectArray::create(kCrashBricks);
    for (float x : {1680.0f, 1728.0f}) {
        BrickObject* brick = BrickObject::create();
        if (!brick) continue;
        brick->setLeftBottomPostion(eng::Vec2(x, 192));
        brick->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
        setStageTag(brick, kCrashBrickTag);
        addChild(brick);
        getPropsArray()->addObject(brick);
        crashBricks->addObject(brick);
    }
    setCrashBrickArray(crashBricks);
    // Inset 2.4 points on each side of the 96-point span that starts at 1680, and its lower edge
    // at 408 is the line the saws hang from.
    addSensor(eng::Rect(1682.4f, 408, 91.2f, 24), kPipeTopTriggerTag, 0);
    addSensor(eng::Rect(2136, 96, 48, 384), kMissileStopTriggerTag, 0);
    if (FloatPlatform* platform = FloatPlatform::create()) {
        platform->setLeftBottomPostion(eng::Vec2(2184, 168));
        platform->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        setStageTag(platform, kFloat1Tag);
        addChild(platform, kPropZOrder);
        getPropsArray()->addObject(platform);
        setFloat1(platform);
    }
    addUnknownBrick(eng::Vec2(2472, 192), false);
    addSensor(eng::Rect(2592, 96, 48, 384), kTankTriggerTag, 0);
    if (MonsterObject* tank = MonsterObject::create()) {
        tank->initWithFile("Stage2_5_tank.png");
        tank->setLeftBottomPostion(eng::Vec2(2784, 96));
        tank->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        // A kinematic body ignores gravity and is not pushed by what it meets, so the tank waits
        // in place until runTank() gives it a velocity and then holds that speed.
        if (b2Body* body = tank->getBody()) body->SetType(b2_kinematicBody);
        // As a sensor the tank does not shove the hero, but the contact still begins, which is all
        // onTank() needs.
        tank->setSensor(true);
        setStageTag(tank, kTankTag);
        addChild(tank, kTankZOrder);
        getPropsArray()->addObject(tank);
        setTank(tank);
    }
    // The first missile needs no trigger: it is timed from the building of the stage, wherever the
    // hero is.
    scheduleOnce(schedule_selector(Stage2_5Layer::showMissile1), 0.1f);
}

GameObjectArray* Stage2_5Layer::addFallingGround(float x0, float x1, int tag) {
    // x1 is the left edge of the last column, not the end of the floor, hence the + 1: from 1440
    // to 1584 gives 144 / 48 + 1 = 4 columns. A distance off the 48 grid is rounded down.
    const int columns = int((x1 - x0) / kBlock) + 1;
    GameObjectArray* blocks = GameObjectArray::create(size_t(columns * 2));
    for (int c = 0; c < columns; ++c) {
        for (float y : {0.0f, kBlock}) {
            GroundObject* block = GroundObject::create();
            if (!block) continue;
            block->setLeftBottomPostion(eng::Vec2(x0 + kBlock * float(c), y));
            block->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
            setStageTag(block, tag);
            addChild(block);
            getPropsArray()->addObject(block);
            // The same block goes into two arrays: the props array of the stage, and this one,
            // which lets the floor drop as a unit.
            blocks->addObject(block);
        }
    }
    return blocks;
}

UnknownBrick* Stage2_5Layer::addUnknownBrick(const eng::Vec2& corner, bool hidden) {
    UnknownBrick* brick = UnknownBrick::create();
    if (!brick) return nullptr;
    brick->setLeftBottomPostion(corner);
    brick->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
    // Only the picture is hidden; the body exists from the start, so the brick can be touched
    // while unseen. Visibility also serves as state, since the missile's contact rule reads it.
    brick->setVisible(!hidden);
    if (hidden) setStageTag(brick, kHiddenBrickTag);
    addChild(brick, kPropZOrder);
    return brick;
}

// --- contacts --------------------------------------------------------------------------------

void Stage2_5Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    using T = GameObject;
    // Each row holds a type, the first and last tag it accepts, and the handler. The slime row
    // starts at 0, which is also kMissile1Tag; the type keeps the two apart. A new tagged prop
    // needs its own row to get a reaction here.
    static const Rule kRules[] = {
        {T::kTypeSensor, kSlimeTriggerTag, kSlimeTriggerTag, &Stage2_5Layer::onSlimeTrigger},
        {T::kTypeSensor, kMissileTriggerTag, kMissileTriggerTag, &Stage2_5Layer::onMissileTrigger},
        {T::kTypeSensor, kCollapseTriggerTag, kCollapseTriggerTag, &Stage2_5Layer::onCollapseTrigger},
        {T::kTypeSensor, kFlowerTriggerTag, kFlowerTriggerTag, &Stage2_5Layer::onFlowerTrigger},
        {T::kTypeSensor, kPipeTopTriggerTag, kPipeTopTriggerTag, &Stage2_5Layer::onPipeTopTrigger},
        {T::kTypeSensor, kMissileStopTriggerTag, kMissileStopTriggerTag,
         &Stage2_5Layer::onMissileStopTrigger},
        {T::kTypeSensor, kTankTriggerTag, kTankTriggerTag, &Stage2_5Layer::onTankTrigger},
        {T::kTypeSlime, 0, kLastStageTag, &Stage2_5Layer::onSlime},
        {T::kTypeBullet, kMissile1Tag, kMissile1Tag, &Stage2_5Layer::onMissile1},
        {T::kTypeBullet, kMissileToRightTag, kMissileToRightTag, &Stage2_5Layer::onMissileToRight},
        {T::kTypeGround, kGround2Tag, kGround2Tag, &Stage2_5Layer::onGround2},
        {T::kTypeBrick, kCrashBrickTag, kCrashBrickTag, &Stage2_5Layer::onCrashBrick},
        {T::kTypeThorny, kFlower1Tag, kFlower1Tag, &Stage2_5Layer::onFlower1},
        {T::kTypeThorny, kFlower2Tag, kFlower2Tag, &Stage2_5Layer::onFlower2},
        {T::kTypeFloatPlatform, kFloat1Tag, kFloat1Tag, &Stage2_5Layer::onFloat1},
        {T::kTypeMonster, kTankTag, kTankTag, &Stage2_5Layer::onTank},
    };
    // The reaction comes before the base callback, so a handler reads the prop's triggered flag as
    // it was before the base rules ran.
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage2_5Layer::PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                                    b2Vec2 normal) {
    // Box2D enables a contact again at every step, so it has to be disabled on each pre-solve.
    // Begin-contact is still reported, which is how onSlime() gets to run.
    if (GameObject::typeOf(prop) == GameObject::kTypeSlime) contact->SetEnabled(false);
    PlatformStageLayer::PlayerWithPropsPreSolveCallback(player, prop, contact, normal);
}

void Stage2_5Layer::BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // Box2D does not promise which body of a pair comes first. The normal is negated along with
    // the swap so that sign tests such as the one in onMissileToRight() hold in either order.
    if (prop == getPlayer()) {
        // The same touch seen from the hero's side.
        PlayerWithPropsBeginContactCallback(getPlayer(), bullet, contact, -normal);
        return;
    }
    auto* object = dynamic_cast<GameObject*>(prop);
    if (!object) return;
    const int type = object->getType();
    const int tag = stageTagOf(object);
    // A brick that is still invisible does not match, so the missile stays whole and can go on to
    // the floor. Breaking on a shown brick leaves the floor standing, because the floor's job is
    // queued only in the branch below.
    if (type == GameObject::kTypeUnknownBrick && tag == kHiddenBrickTag && object->isVisible()) {
        bullet->broken(getPropsArray(), nullptr, 0);
    } else if (type == GameObject::kTypeGround && tag == kGround1Tag) {
        bullet->broken(getPropsArray(), nullptr, 0);
        // Dropping is queued because Box2D locks the world during contact callbacks, and a body's
        // type cannot be changed until the step is over.
        addCachedJob(cache_job(Stage2_5Layer::ground1Fall));
    }
}

void Stage2_5Layer::queueOnFirstTouch(const PropTouch& touch, const char* name, SEL_JOB job) {
    // The flag belongs to the prop, so each sensor fires its job once however often the hero
    // returns to it.
    if (!touch.prop->getTriggered()) addCachedJob(name, job);
}

void Stage2_5Layer::onSlimeTrigger(const PropTouch&) {
    // Counted, not flagged: the first two entries each release one.
    if (slimesToRelease_ < 1) return;
    --slimesToRelease_;
    addCachedJob(cache_job(Stage2_5Layer::showSlime));
}

void Stage2_5Layer::onMissileTrigger(const PropTouch& touch) {
    queueOnFirstTouch(touch, cache_job(Stage2_5Layer::showMissileToRight));
}

void Stage2_5Layer::onCollapseTrigger(const PropTouch& touch) {
    queueOnFirstTouch(touch, cache_job(Stage2_5Layer::ground2Fall));
}

void Stage2_5Layer::onFlowerTrigger(const PropTouch& touch) {
    // Tested here rather than through queueOnFirstTouch() because one touch queues two jobs; both
    // flowers rise together although they stand 240 points apart.
    if (touch.prop->getTriggered()) return;
    addCachedJob(cache_job(Stage2_5Layer::showFlower1));
    addCachedJob(cache_job(Stage2_5Layer::showFlower2));
}

void Stage2_5Layer::onPipeTopTrigger(const PropTouch& touch) {
    // Only a first touch on the way up springs it; one on the way down spends it.
    const b2Body* body = touch.player->getBody();
    // A vertical speed of exactly 0 does not count as going up. The queued job also kills the
    // hero, so a touch that passes this test is fatal.
    if (!touch.prop->getTriggered() && body && body->GetLinearVelocity().y > 0)
        addCachedJob(cache_job(Stage2_5Layer::showSawInTopPlumber));
}

void Stage2_5Layer::onMissileStopTrigger(const PropTouch& touch) {
    // It is the hero who trips this sensor, not the missile, so the missile bursts wherever it
    // happens to be at that moment.
    queueOnFirstTouch(touch, cache_job(Stage2_5Layer::destroyMissileToRight));
}

void Stage2_5Layer::onTankTrigger(const PropTouch& touch) {
    queueOnFirstTouch(touch, cache_job(Stage2_5Layer::runTank));
}

void Stage2_5Layer::onSlime(const PropTouch& touch) {
    touch.prop->initWithFile("Slime_2.png");
    gotoDead();
}

void Stage2_5Layer::onMissile1(const PropTouch&) {
    gotoDead();
}

void Stage2_5Layer::onMissileToRight(const PropTouch& touch) {
    // Only its nose, on the hero's left, hurts: its top and its back are safe.
    if (touch.normal.x < 0) gotoDead();
}

void Stage2_5Layer::onGround2(const PropTouch&) {
    // A second way to the same collapse, for a hero who lands on the floor without crossing the
    // sensor. No flag is tested, so further touches queue the job again.
    addCachedJob(cache_job(Stage2_5Layer::ground2Fall));
}

void Stage2_5Layer::onCrashBrick(const PropTouch&) {
    // Either brick queues the job for the pair, so the neighbour goes even if the hero never
    // touched it.
    addCachedJob(cache_job(Stage2_5Layer::crashMiddleBricks));
}

void Stage2_5Layer::onFlower1(const PropTouch&) {
    hideFlowerAndDie(flower1_);
}

void Stage2_5Layer::onFlower2(const PropTouch&) {
    hideFlowerAndDie(flower2_);
}

void Stage2_5Layer::hideFlowerAndDie(GameObject* flower) {
    // The flower vanishes at the bite, before the death starts.
    if (flower) flower->setVisible(false);
    gotoDead();
}

void Stage2_5Layer::onFloat1(const PropTouch&) {
    // At once, not queued: the delay runs from the first touch.
    breakUnderHero(float1_, kFloatBreakDelay);
}

void Stage2_5Layer::onTank(const PropTouch&) {
    gotoDead();
}

// --- missiles and jobs ---------------------------------------------------------------------

void Stage2_5Layer::showMissile1(float) {
    AudioManager::getSharedInstance()->playEffect(kMissileSound);
    BulletObject* missile = addMissile("Missile_96x144_tobottom.png", kMissile1Corner, kMissile1Tag, this,
                                       kPropZOrder, kMissile1Velocity);
    // Covers both a missile that could not be made and one without a body, as the calls below use
    // the body directly.
    if (!missile || !missile->getBody()) return;
    // A dynamic body, so that it stops on what it hits; it keeps its speed.
    missile->getBody()->SetType(b2_dynamicBody);
    missile->getBody()->SetGravityScale(0);
}

void Stage2_5Layer::ground1Fall() {
    dropAll(groundShouldFallArray1_);
}

void Stage2_5Layer::ground2Fall() {
    dropAll(groundShouldFallArray2_);
}

void Stage2_5Layer::showSlime() {
    addLeapingSlime(kSlimeCorner, kSlimeLeap);
}

void Stage2_5Layer::showMissileToRight() {
    AudioManager::getSharedInstance()->playEffect(kMissileSound);
    // Drawn with the map, so it comes out from behind the hill.
    BulletObject* missile = addMissile("Missile_48x72_toright.png", kMissileToRightCorner, kMissileToRightTag,
                                       getMapOrLayer(), 0, kMissileToRightVelocity);
    if (!missile) return;
    // Stored so that destroyMissileToRight() and the dump can find it; until this job has run the
    // pointer stays null.
    setMissileToRight(missile);
    // Made solid so that the hero can stand on it; onMissileToRight() then tells a ride from a hit
    // by the contact normal.
    missile->setSensor(false);
}

void Stage2_5Layer::showFlower1() {
    // The start and end points differ by kFlowerRise alone, so the flower moves straight up. The
    // result is stored for hideFlowerAndDie().
    setFlower1(raiseFlower(kFlower1Centre, kFlower1Tag, getMapOrLayer(), kFlower1Centre + kFlowerRise,
                           kFlowerRiseTime));
}

void Stage2_5Layer::showFlower2() {
    setFlower2(raiseFlower(kFlower2Centre, kFlower2Tag, getMapOrLayer(), kFlower2Centre + kFlowerRise,
                           kFlowerRiseTime));
}

void Stage2_5Layer::crashMiddleBricks() {
    if (!crashBrickArray_) return;
    // The loop walks the stage's own pair, while the array handed on for the breaking is the props
    // array.
    for (GameObject* brick : *crashBrickArray_) breakUnderHero(brick, 0);
}

void Stage2_5Layer::showSawInTopPlumber() {
    for (float x : kPipeSawX) {
        // The saws are pictures only: they get no body, tag or place in the props array. The death
        // comes from the gotoDead() call after the loop, not from touching them.
        GameObject* saw = GameObject::create();
        if (!saw) continue;
        saw->initWithFile("Saw2_24x12_top.png");
        saw->setLeftTopPostion(eng::Vec2(x, kPipeSawTop));
        addChild(saw);
    }
    gotoDead();
}

void Stage2_5Layer::destroyMissileToRight() {
    // Reached without passing the missile trigger, there is nothing to blow up.
    breakUnderHero(missileToRight_, 0);
}

void Stage2_5Layer::breakUnderHero(GameObject* object, float delay) {
    // Lets callers pass a pointer that was never set, such as a missile that was not launched or a
    // platform that could not be created.
    if (!object) return;
    // The list of what the hero stands on goes along so that a broken object does not stay in it
    // as footing. Without a player it is null, as in the calls that break a bullet.
    SpriteArray* onFoot = getPlayer() ? getPlayer()->getObjectOnFoot() : nullptr;
    object->broken(getPropsArray(), onFoot, delay);
}

void Stage2_5Layer::runTank() {
    // 10 m/s to the left is 240 points a second: the 192 points from the tank's start at 2784 to
    // the sensor's left edge at 2592 take 0.8 s.
    if (b2Body* body = tank_ ? tank_->getBody() : nullptr) body->SetLinearVelocity(kTankCharge);
}

void Stage2_5Layer::addDumpFields(eng::TraceFields& fields) const {
    // This falls at the contact itself, while the count of slimes at the end rises only once the
    // queued job has run, so for a moment the two need not add up to 2.
    fields.emplace_back("slimes_left", (long long)slimesToRelease_);
    fields.emplace_back("ground1_fallen", fallenBlocks(groundShouldFallArray1_));
    fields.emplace_back("ground2_fallen", fallenBlocks(groundShouldFallArray2_));
    fields.emplace_back("missile_x", xOf(missileToRight_));
    fields.emplace_back("tank_x", xOf(tank_));
    long long slimes = 0;
    // Live slimes are counted from the props array, as no pointer to them is kept; destroyed ones
    // still listed there are left out.
    for (const GameObject* prop : *getPropsArray())
        slimes += prop->getType() == GameObject::kTypeSlime && !prop->isDestroyed();
    fields.emplace_back("slimes", slimes);
}
