/*
 * Builds a stage whose ground falls away, and links the hero's touches to its traps.
 * initStageProps lays out the ground, block, bricks, coins and sensors, with tags on those that
 * act as triggers. The contact callback looks up a prop's type and tag in a rule table, and the
 * handler it finds acts at once or queues a job. The jobs later drop a stretch of ground or launch
 * the missile. The dump reads the same arrays and pointers that the builders filled.
 */
#include "stages/Stage1_5Layer.h"

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/Log.h"
#include "engine/Trace.h"
#include "physics/GoldObject.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"
#include "physics/UnknownBrick.h"

namespace {

constexpr int kPropZOrder = 10;
constexpr int kGroundZOrder = 0;
constexpr float kBlock = 48;
constexpr int kCoins = 6;
// With 48 points between them, the six coins stand at x 432 to 672. The last three, from 576 on,
// hang over the second stretch of ground, which begins there.
const eng::Vec2 kFirstCoin(432, 103.2f);
const eng::Vec2 kCrumblingBlockCorner(192, 192);
constexpr float kCrumbleDelay = 0.2f;
const eng::Vec2 kMissileCorner(1056, 0);
const b2Vec2 kMissileVelocity(0, 25);

}  // namespace

Stage1_5Layer::~Stage1_5Layer() {
    for (GameObjectArray*& stretch : groundShouldFall_)
        eng::assignRetained<GameObjectArray>(stretch, nullptr);
}

void Stage1_5Layer::setGroundShouldFallArray1(GameObjectArray* array) {
    eng::assignRetained(groundShouldFall_[0], array);
}

void Stage1_5Layer::setGroundShouldFallArray2(GameObjectArray* array) {
    eng::assignRetained(groundShouldFall_[1], array);
}

void Stage1_5Layer::setGroundShouldFallArray3(GameObjectArray* array) {
    eng::assignRetained(groundShouldFall_[2], array);
}

void Stage1_5Layer::setGroundShouldFallArray4(GameObjectArray* array) {
    eng::assignRetained(groundShouldFall_[3], array);
}

// --- building --------------------------------------------------------------------------------

void Stage1_5Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    addGreetingSign();
    // At 48 points a column, seven columns reach x 336, so the hero, who starts at x 120 and y
    // 456, drops onto this stretch.
    setGroundShouldFallArray1(addGroundStretch(eng::Vec2(0, 0), 7, kFirstGroundTag));
    addCrumblingBlock();
    addSensor(eng::Rect(576, 96, 144, 48), kSecondGroundSensorTag, kGroundZOrder);
    setGroundShouldFallArray2(addGroundStretch(eng::Vec2(576, 0), 3, kSecondGroundTag));
    addHiddenBricks(eng::Vec2(576, 192), 3);
    addCoins();
    addSensor(eng::Rect(1044, 0, 48, 480), kMissileSensorTag, kGroundZOrder);
    // Begins at 1176, 24 points past the stretch's left edge at 1152, so the hero is already
    // partly over the ground when it goes. The fourth sensor does the same: 1368 against 1344.
    addSensor(eng::Rect(1176, 96, 48, 24), kThirdGroundSensorTag, kGroundZOrder);
    setGroundShouldFallArray3(addGroundStretch(eng::Vec2(1152, 0), 2, kLastStageTag));
    addSensor(eng::Rect(1368, 96, 144, 24), kFourthGroundSensorTag, kGroundZOrder);
    setGroundShouldFallArray4(addGroundStretch(eng::Vec2(1344, 0), 3, kLastStageTag));
    addHiddenBricks(eng::Vec2(1344, 192), 3);
}

void Stage1_5Layer::addGreetingSign() {
    GameObject* sign = GameObject::create();
    if (!sign) return;
    sign->initWithFile(LocalizeManager::makeResourceFileName("Stage1_5_hello.png"));
    sign->setLeftBottomPostion(eng::Vec2(192, 336));
    addChild(sign, kPropZOrder);
}

void Stage1_5Layer::addCrumblingBlock() {
    GameObject* block = GameObject::create();
    if (!block) return;
    block->initWithFile("UnknownBrickOver.png");
    // The rule for the block matches on this type and on kCrumblingBlockTag; change either and a
    // landing no longer reaches onCrumblingBlock.
    block->setType(GameObject::kTypeStageProp);
    block->setLeftBottomPostion(kCrumblingBlockCorner);
    block->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    setStageTag(block, kCrumblingBlockTag);
    addChild(block, kPropZOrder);
    getPropsArray()->addObject(block);
    crumblingBlock_ = block;
}

void Stage1_5Layer::addHiddenBricks(eng::Vec2 corner, int count) {
    for (int i = 0; i < count; ++i) {
        UnknownBrick* brick = UnknownBrick::create();
        if (!brick) continue;
        brick->setLeftBottomPostion(corner + eng::Vec2(kBlock * float(i), 0));
        brick->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
        brick->setVisible(false);
        addChild(brick, kPropZOrder);
        getPropsArray()->addObject(brick);
        hiddenBricks_.push_back(brick);
    }
}

void Stage1_5Layer::addCoins() {
    for (int i = 0; i < kCoins; ++i) {
        GoldObject* coin = GoldObject::create();
        if (!coin) continue;
        coin->setLeftBottomPostion(kFirstCoin + eng::Vec2(kBlock * float(i), 0));
        coin->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        addChild(coin, kGroundZOrder);
        getPropsArray()->addObject(coin);
        // A plain pointer that holds no reference. The dump asks it later whether the coin is
        // destroyed, so the coin has to outlive its pickup.
        coins_.push_back(coin);
    }
}

void Stage1_5Layer::addDumpFields(eng::TraceFields& fields) const {
    fields.emplace_back("missile", static_cast<long long>(missileLaunched_));
    static const char* const kNames[kStretches] = {"falling1", "falling2", "falling3", "falling4"};
    for (int i = 0; i < kStretches; ++i) {
        long long falling = 0;
        if (groundShouldFall_[i]) {
            for (GameObject* block : *groundShouldFall_[i]) {
                // A dropped block is recognised by its dynamic body; one without a body is not
                // counted.
                if (block->getBody() && block->getBody()->GetType() == b2_dynamicBody) ++falling;
            }
        }
        fields.emplace_back(kNames[i], falling);
    }
    fields.emplace_back("block", static_cast<long long>(crumblingBlock_ && !crumblingBlock_->isDestroyed()));
    long long coinsLeft = 0;
    for (const GoldObject* coin : coins_) coinsLeft += !coin->isDestroyed();
    fields.emplace_back("coins", coinsLeft);
    long long bricksShown = 0;
    for (const UnknownBrick* brick : hiddenBricks_) bricksShown += brick->isVisible();
    fields.emplace_back("bricks", bricksShown);
}

// --- contacts --------------------------------------------------------------------------------

void Stage1_5Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // Each row holds a type, the lowest and highest tag it accepts, and the handler. Blocks of the
    // second stretch carry tag 2 and match no row, so it is their sensor that drops them.
    static const Rule kRules[] = {
        {GameObject::kTypeGround, kFirstGroundTag, kFirstGroundTag, &Stage1_5Layer::onFirstGround},
        {GameObject::kTypeStageProp, kCrumblingBlockTag, kCrumblingBlockTag,
         &Stage1_5Layer::onCrumblingBlock},
        {GameObject::kTypeSensor, kMissileSensorTag, kMissileSensorTag, &Stage1_5Layer::onMissileSensor},
        {GameObject::kTypeSensor, kSecondGroundSensorTag, kSecondGroundSensorTag,
         &Stage1_5Layer::onSecondGroundSensor},
        {GameObject::kTypeSensor, kThirdGroundSensorTag, kThirdGroundSensorTag,
         &Stage1_5Layer::onThirdGroundSensor},
        {GameObject::kTypeSensor, kFourthGroundSensorTag, kFourthGroundSensorTag,
         &Stage1_5Layer::onFourthGroundSensor},
        {GameObject::kTypeBullet, 0, kLastStageTag, &Stage1_5Layer::onMissile},
        {GameObject::kTypeGold, 0, kLastStageTag, &Stage1_5Layer::onCoin},
    };
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage1_5Layer::BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // onMissile covers the same pair in the other order, so the two must agree on what a hit does.
    if (prop == getPlayer()) gotoDead();
    PlatformStageLayer::BulletWithPropsBeginContactCallback(bullet, prop, contact, normal);
}

void Stage1_5Layer::onFirstGround(const PropTouch&) {
    // Box2D locks its world during contact callbacks, so bodies cannot be created or change type
    // here, and the drop waits in the job queue. There is no guard: touching a second block asks
    // for the job again, so dropGround must bear repeats.
    addCachedJob(cache_job(Stage1_5Layer::ground1Fall));
}

void Stage1_5Layer::onCrumblingBlock(const PropTouch& touch) {
    // Only a landing counts, where the normal's y is below 0. A side touch with y 0 or a knock
    // from below with y above 0 does nothing.
    if (!touch.prop->isVisible() || touch.normal.y >= 0) return;
    Player* hero = getPlayer();
    touch.prop->broken(getPropsArray(), hero ? hero->getObjectOnFoot() : nullptr, kCrumbleDelay);
}

void Stage1_5Layer::onMissileSensor(const PropTouch&) {
    if (missileLaunched_) return;
    // Set when the job is queued, not when it runs, so a second touch in between cannot launch
    // another missile.
    missileLaunched_ = true;
    addCachedJob(cache_job(Stage1_5Layer::launchMissile));
}

void Stage1_5Layer::onSecondGroundSensor(const PropTouch& touch) {
    queueOnFirstTouch(touch, cache_job(Stage1_5Layer::ground2Fall));
}

void Stage1_5Layer::onThirdGroundSensor(const PropTouch& touch) {
    queueOnFirstTouch(touch, cache_job(Stage1_5Layer::ground3Fall));
}

void Stage1_5Layer::onFourthGroundSensor(const PropTouch& touch) {
    queueOnFirstTouch(touch, cache_job(Stage1_5Layer::ground4Fall));
}

void Stage1_5Layer::queueOnFirstTouch(const PropTouch& touch, const char* name, SEL_JOB job) {
    // The flag is only read here, so it must still be clear when the rules see the first touch,
    // and be set before the next one.
    if (!touch.prop->getTriggered()) addCachedJob(name, job);
}

void Stage1_5Layer::onMissile(const PropTouch&) {
    gotoDead();
}

void Stage1_5Layer::onCoin(const PropTouch& touch) {
    auto* coin = dynamic_cast<GoldObject*>(touch.prop);
    Player* hero = getPlayer();
    if (coin) coin->destroy(hero ? hero->getObjectOnFoot() : nullptr);
}

// --- jobs --------------------------------------------------------------------------------------

void Stage1_5Layer::ground1Fall() {
    dropGround(groundShouldFall_[0]);
}

void Stage1_5Layer::ground2Fall() {
    dropGround(groundShouldFall_[1]);
}

void Stage1_5Layer::ground3Fall() {
    dropGround(groundShouldFall_[2]);
}

void Stage1_5Layer::ground4Fall() {
    dropGround(groundShouldFall_[3]);
}

void Stage1_5Layer::launchMissile() {
    AudioManager::getSharedInstance()->playEffect("Audio_missile.mp3");
    // The missile starts at x 1056, inside the sensor's band of 1044 to 1092. Its tag is the top
    // of the bullet row's range, so onMissile still matches it.
    addMissile("Missile_48x72_totop.png", kMissileCorner, kLastStageTag, this, kPropZOrder, kMissileVelocity);
}
