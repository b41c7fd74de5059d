/*
 * Builds a stage of linked traps and springs them from the hero's contacts. The contact callback
 * picks a handler by the prop's type and stage tag; the handler checks the side of the touch or a
 * flag, then kills the hero or queues a cached job that changes the props later. Flags keep traps
 * from firing twice and tie them together: once the upper row has fallen, the ground near the
 * hello block can give way too. The slime takes its jumps from the hero through the jump listener.
 */
#include "stages/Stage1_4Layer.h"

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/Log.h"
#include "engine/SpriteBatchNode.h"
#include "physics/B2Tool.h"
#include "physics/ContactListener.h"
#include "physics/GroundObject.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"
#include "physics/SlimeObject.h"
#include "physics/SlimeWithPlatformContactListener.h"
#include "physics/ThornyObject.h"
#include "physics/UnknownBrick.h"

namespace {

// Stage tags of this stage's props.
enum StageTag : int {
    kQuestionBrickTag = 0,
    kFlowerTag = 1,
    kHelloBlockTag = 2,
    kUpperRowTag = 3,
    kMiddleBrickTag = 4,
    kUpperFallSensorTag = 5,
    kHelloGroundSensorTag = 6,
    kMissileTag = 7,
    kGroundSensorTag = 8,
    // For bricks without a reaction of their own. It cannot be 0, the question brick's tag: a
    // hidden brick with that tag would grow the flower.
    kNoTag = kLastStageTag,
};

constexpr int kPropZOrder = 10;
constexpr int kMissileZOrder = 20;
constexpr float kBrickSide = 48;

const eng::Vec2 kQuestionBrickCorner(168, 192);
const eng::Vec2 kHelloBlockCorner(264, 192);
const char* const kHelloImage = "Stage1_4_hello_1.png";
const char* const kHelloKnockedImage = "Stage1_4_hello_2.png";
// Ten teeth of 24 cover 240 points, x 264 to 504, starting at the block's left corner.
constexpr int kHelloTeeth = 10;
constexpr float kToothWidth = 24;

// The flower starts inside the brick and rises 0.4 s until it sits on the brick's top.
const eng::Vec2 kFlowerStart(168, 194.4f);
// A centre, unlike the corner above: x is the brick's middle, 168 + 24, and y is 24 over its top
// at 192 + 48 = 240.
const eng::Vec2 kFlowerRisenCentre(192, 264);
constexpr float kFlowerRise = 0.4f;

const eng::Vec2 kUpperRow(504, 336);
constexpr int kUpperRowBricks = 7;
const eng::Vec2 kMiddleRow(936, 192);
constexpr int kMiddleRowBricks = 6;
// The upper row ends at 504 + 7 * 48 = 840, so these two carry it on unseen to x 936, where the
// middle row starts lower down.
const eng::Vec2 kHiddenBricks[] = {{840, 336}, {888, 336}};
const eng::Vec2 kWallHiddenBricks[] = {{1488, 168}, {1536, 168}, {1392, 192}, {1344, 336}};

// Fills the space from the floor at 96 up to the upper row at 336, under its second brick (504 +
// 48 = 552).
const eng::Rect kUpperFallSensor(552, 96, 48, 240);
// Lies left of the sensor above. A hero walking right crosses it while the row still hangs, and
// nothing happens; turning back after the row fell, he drops the ground.
const eng::Rect kHelloGroundSensor(480, 96, 48, 240);
// A thin strip at the foot of the wall: only a hero who walks under the wall touches it.
const eng::Rect kGroundSensor(1440, 96, 48, 3);

const float kHelloGroundColumns[] = {288, 336, 384, 432, 480};
const float kLadyGroundColumns[] = {1392, 1440, 1488, 1536, 1584, 1632};

const eng::Vec2 kFirstSpike(816, 96);
// Spikes run from 816 to 816 + 17 * 24 = 1224, which is also the middle row's right end, 936 + 6 *
// 48.
constexpr int kSpikes = 17;
constexpr float kSpikeWidth = 24;

// On top of the middle row's last brick: 936 + 5 * 48 = 1176 and 192 + 48 = 240.
const eng::Vec2 kSlimeCorner(1176, 240);
const eng::Vec2 kWallBottom(1440, 168);
// The wall reaches from y 168 to 168 + 6 * 48 = 456, leaving a gap of 72 over the floor at 96.
constexpr int kWallBricks = 6;

// Both start right of the upper row and fly left. The lower one starts level with the row's top,
// 336 + 48 = 384, where a hero who has just landed stands.
const eng::Vec2 kMissileCorners[] = {{912, 384}, {912, 432}};
const b2Vec2 kMissileVelocity(-30, 0);

}  // namespace

Stage1_4Layer::~Stage1_4Layer() {
    // The layer holds references to its three arrays; setting them to null gives those up.
    setUpperPlatformArray(nullptr);
    setGroundShouldFallArray1(nullptr);
    setGroundShouldFallArray(nullptr);
}

void Stage1_4Layer::setUpperPlatformArray(GameObjectArray* array) {
    eng::assignRetained(upperPlatformArray_, array);
}

void Stage1_4Layer::setGroundShouldFallArray1(GroundObjectArray* array) {
    eng::assignRetained(groundShouldFallArray1_, array);
}

void Stage1_4Layer::setGroundShouldFallArray(GroundObjectArray* array) {
    eng::assignRetained(groundShouldFallArray_, array);
}

// --- building --------------------------------------------------------------------------------

void Stage1_4Layer::initListener() {
    PlatformStageLayer::initListener();
    getContactListener()->addListener(SlimeWithPlatformContactListener::create());
}

void Stage1_4Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    placeBricksAndSensors();
    placeFloor();
    placeSlime();
    placeWall();
}

void Stage1_4Layer::placeBricksAndSensors() {
    setUnknownBrick1(addUnknownBrick(kQuestionBrickCorner, kQuestionBrickTag, false));
    if (unknownBrick1_) getPropsArray()->addObject(unknownBrick1_);

    ThornyObject* hello = ThornyObject::create();
    if (hello) {
        hello->initWithFile(LocalizeManager::makeResourceFileName(kHelloImage));
        hello->setLeftBottomPostion(kHelloBlockCorner);
        hello->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        setStageTag(hello, kHelloBlockTag);
        addChild(hello, 0);
        getPropsArray()->addObject(hello);
        setHelloBlock(hello);
    }

    eng::SpriteBatchNode* bricks = addBatch("Brick.png");
    // These bricks are also kept in an array of their own so that upperFall can drop them without
    // touching the middle row.
    setUpperPlatformArray(GameObjectArray::create(kUpperRowBricks));
    for (int k = 0; k < kUpperRowBricks; ++k) {
        GameObject* brick =
            addBatchedBrick(bricks, kUpperRow + eng::Vec2(kBrickSide * float(k), 0), kUpperRowTag);
        if (!brick) continue;
        getPropsArray()->addObject(brick);
        upperPlatformArray_->addObject(brick);
    }
    addSensor(kUpperFallSensor, kUpperFallSensorTag, 0);
    addSensor(kHelloGroundSensor, kHelloGroundSensorTag, 0);

    setGroundShouldFallArray1(GroundObjectArray::create(2 * std::size(kHelloGroundColumns)));
    for (float x : kHelloGroundColumns) addGroundColumn(groundShouldFallArray1_, x);

    for (int k = 0; k < kMiddleRowBricks; ++k)
        addBatchedBrick(bricks, kMiddleRow + eng::Vec2(kBrickSide * float(k), 0), kMiddleBrickTag);
    for (const eng::Vec2& corner : kHiddenBricks) addUnknownBrick(corner, kNoTag, true);
}

void Stage1_4Layer::placeFloor() {
    eng::SpriteBatchNode* spikes = addBatch("Saw2_24x12_bottom.png");
    if (!spikes) return;
    for (int k = 0; k < kSpikes; ++k) {
        ThornyObject* spike = ThornyObject::create();
        if (!spike) continue;
        spike->initWithTexture(spikes->getTexture());
        spike->setLeftBottomPostion(kFirstSpike + eng::Vec2(kSpikeWidth * float(k), 0));
        spike->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        // In Box2D a sensor reports contacts but pushes nothing back, so the hero sinks into the
        // spikes while the thorn rule kills him.
        spike->setSensor(true);
        spikes->addChild(spike);
    }
}

void Stage1_4Layer::placeSlime() {
    SlimeObject* slime = SlimeObject::create();
    if (slime) {
        slime->initWithFile("Slime_1.png");
        slime->setLeftBottomPostion(kSlimeCorner);
        slime->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        // Box2D by default mixes the friction of two touching shapes so that one zero makes the
        // contact frictionless: the bricks do not brake the slime.
        slime->setFriction(0);
        addChild(slime, 0);
        getPropsArray()->addObject(slime);
        setSlime(slime);
    }
    // The player must exist by now, or playerJumped is never hooked up.
    if (getPlayer()) getPlayer()->setJumpListener(this);
}

void Stage1_4Layer::placeWall() {
    eng::SpriteBatchNode* wall = addBatch("UnknownBrickOver.png");
    for (int k = 0; k < kWallBricks; ++k)
        addBatchedBrick(wall, kWallBottom + eng::Vec2(0, kBrickSide * float(k)), kNoTag);
    addSensor(kGroundSensor, kGroundSensorTag, kPropZOrder);
    setGroundShouldFallArray(GroundObjectArray::create(2 * std::size(kLadyGroundColumns)));
    for (float x : kLadyGroundColumns) addGroundColumn(groundShouldFallArray_, x);
    for (const eng::Vec2& corner : kWallHiddenBricks) addUnknownBrick(corner, kNoTag, true);
}

eng::SpriteBatchNode* Stage1_4Layer::addBatch(const char* image) {
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create(image);
    if (!batch) {
        ENG_LOG_ERROR("stage 1-4: no batch for %s, so none of its props", image);
        return nullptr;
    }
    // With the batch at the origin, its children can use the layer's coordinates.
    batch->setPosition(eng::Vec2(0, 0));
    addChild(batch, kPropZOrder);
    return batch;
}

GameObject* Stage1_4Layer::addBatchedBrick(eng::SpriteBatchNode* batch, eng::Vec2 corner, int tag) {
    // A null batch is allowed: addBatch has logged it, and the caller gets null for the brick.
    GameObject* brick = batch ? GameObject::create() : nullptr;
    if (!brick) return nullptr;
    brick->initWithTexture(batch->getTexture());
    brick->setLeftBottomPostion(corner);
    brick->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
    brick->setType(GameObject::kTypeStageProp);
    setStageTag(brick, tag);
    batch->addChild(brick);
    return brick;
}

void Stage1_4Layer::addGroundColumn(GroundObjectArray* array, float x) {
    // Two tiles, at y 0 and 48, bring the column's top to the floor level of 96. Both join the
    // given array, so a column falls as a whole.
    for (float y : {0.0f, kBrickSide}) {
        GroundObject* ground = GroundObject::create();
        if (!ground) continue;
        ground->setLeftBottomPostion(eng::Vec2(x, y));
        ground->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
        addChild(ground, 0);
        getPropsArray()->addObject(ground);
        array->addObject(ground);
    }
}

// --- contacts --------------------------------------------------------------------------------

void Stage1_4Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // The hello block's row stands before the general thorny row, whose range includes its tag 2.
    // Caught by that range, a hero standing on the block would die in onThorn.
    static const Rule kRules[] = {
        {GameObject::kTypeUnknownBrick, kQuestionBrickTag, kQuestionBrickTag,
         &Stage1_4Layer::onQuestionBrick},
        {GameObject::kTypeStageProp, kUpperRowTag, kUpperRowTag, &Stage1_4Layer::onUpperRow},
        {GameObject::kTypeStageProp, kMiddleBrickTag, kMiddleBrickTag, &Stage1_4Layer::onMiddleBrick},
        {GameObject::kTypeSensor, kUpperFallSensorTag, kUpperFallSensorTag,
         &Stage1_4Layer::onUpperFallSensor},
        {GameObject::kTypeSensor, kHelloGroundSensorTag, kHelloGroundSensorTag,
         &Stage1_4Layer::onHelloGroundSensor},
        {GameObject::kTypeSensor, kGroundSensorTag, kGroundSensorTag, &Stage1_4Layer::onGroundSensor},
        {GameObject::kTypeThorny, kHelloBlockTag, kHelloBlockTag, &Stage1_4Layer::onHelloBlock},
        // The flower, the fallen upper row and the floor spikes.
        {GameObject::kTypeThorny, 0, kLastStageTag, &Stage1_4Layer::onThorn},
        {GameObject::kTypeSlime, 0, kLastStageTag, &Stage1_4Layer::onSlime},
        {GameObject::kTypeBullet, 0, kLastStageTag, &Stage1_4Layer::onMissile},
    };
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage1_4Layer::BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // Covers contacts that report the missile as the bullet and the hero as the prop; onMissile
    // covers the opposite order.
    if (prop == getPlayer() && stageTagOf(bullet) == kMissileTag) gotoDead();
    PlatformStageLayer::BulletWithPropsBeginContactCallback(bullet, prop, contact, normal);
}

void Stage1_4Layer::onQuestionBrick(const PropTouch& touch) {
    if (flower_) return;
    // A knock from below brings the flower, a landing on top breaks the brick, and a touch on the
    // side (normal.y of 0) does nothing. Once the flower is out, the check above ends both.
    if (touch.normal.y > 0) addCachedJob(cache_job(Stage1_4Layer::brick1Knock));
    if (touch.normal.y < 0) addCachedJob(cache_job(Stage1_4Layer::brick1Destroy));
}

void Stage1_4Layer::onUpperRow(const PropTouch& touch) {
    if (missilesFired_ || touch.normal.y >= 0) return;
    // Set here and not in the job: a hero landing across two bricks makes two contacts before the
    // job runs, and each would fire a pair of missiles.
    missilesFired_ = true;
    addCachedJob(cache_job(Stage1_4Layer::showMissile));
}

void Stage1_4Layer::onMiddleBrick(const PropTouch&) {
    if (slimeStarted_) return;
    slimeStarted_ = true;
    addCachedJob(cache_job(Stage1_4Layer::slimeBeginToMove));
}

void Stage1_4Layer::onUpperFallSensor(const PropTouch& touch) {
    // Several contacts may still queue the job more than once; upperFall drops the row on the
    // first run alone.
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage1_4Layer::upperFall));
}

void Stage1_4Layer::onHelloGroundSensor(const PropTouch&) {
    // The sensor is not used up by touches made before the row has fallen, so a later one still
    // works.
    if (upperFallen_) addCachedJob(cache_job(Stage1_4Layer::helloGroundFall));
}

void Stage1_4Layer::onGroundSensor(const PropTouch&) {
    addCachedJob(cache_job(Stage1_4Layer::groundFall));
}

void Stage1_4Layer::onHelloBlock(const PropTouch& touch) {
    // Standing on the block or touching its side is safe; only its underside bites.
    if (touch.normal.y <= 0) return;
    // The teeth appear only while the upper row hangs, but the underside kills in both cases.
    if (!upperFallen_) addCachedJob(cache_job(Stage1_4Layer::helloKnock));
    gotoDead();
}

void Stage1_4Layer::onThorn(const PropTouch&) {
    gotoDead();
}

void Stage1_4Layer::onSlime(const PropTouch& touch) {
    touch.prop->initWithFile("Slime_2.png");
    gotoDead();
}

void Stage1_4Layer::onMissile(const PropTouch&) {
    gotoDead();
}

void Stage1_4Layer::playerJumped() {
    // Does not ask whether the slime has started walking; the hero's jump is passed on either way.
    if (slime_) slime_->jump();
}

// --- jobs --------------------------------------------------------------------------------------

void Stage1_4Layer::brick1Knock() {
    // Two contacts of one knock queue this twice; the brick grows one flower.
    if (flower_) return;
    ThornyObject* flower = ThornyObject::create();
    if (!flower) return;
    flower->initWithFile("Flower.png");
    flower->setLeftBottomPostion(kFlowerStart);
    setStageTag(flower, kFlowerTag);
    // From here on onQuestionBrick ignores the brick, even while the flower is still rising.
    setFlower(flower);
    raisePopUp(flower, this, 0, kFlowerRisenCentre, kFlowerRise);
}

void Stage1_4Layer::brick1Destroy() {
    Player* hero = getPlayer();
    if (unknownBrick1_)
        unknownBrick1_->broken(getPropsArray(), hero ? hero->getObjectOnFoot() : nullptr, 0.2f);
}

void Stage1_4Layer::helloKnock() {
    // The block shows its teeth once, however many contacts its bite had.
    if (!helloBlock_ || helloBlock_->getTriggered()) return;
    helloBlock_->setTriggered(true);
    helloBlock_->initWithFile(LocalizeManager::makeResourceFileName(kHelloKnockedImage));
    for (int k = 0; k < kHelloTeeth; ++k) {
        GameObject* tooth = GameObject::create();
        if (!tooth) continue;
        tooth->initWithFile("Saw2_24x12_top.png");
        // The teeth hang from the block's lower edge at y 192, the last one at x 264 + 9 * 24 =
        // 480. They get no bodies and are only seen; the killing is done by onHelloBlock.
        tooth->setLeftTopPostion(kHelloBlockCorner + eng::Vec2(kToothWidth * float(k), 0));
        addChild(tooth, 0);
    }
}

void Stage1_4Layer::showMissile() {
    AudioManager::getSharedInstance()->playEffect("Audio_missile.mp3", false);
    for (const eng::Vec2& corner : kMissileCorners) {
        addMissile("Missile_48x72_toleft.png", corner, kMissileTag, this, kMissileZOrder, kMissileVelocity);
    }
}

void Stage1_4Layer::upperFall() {
    if (upperFallen_ || !upperPlatformArray_) return;
    upperFallen_ = true;
    for (GameObject* brick : *upperPlatformArray_) {
        // Moves the brick to another rule: as a stage prop it could fire the missiles, as a thorny
        // one it kills on touch through onThorn.
        brick->setType(GameObject::kTypeThorny);
        if (!brick->getBody()) continue;
        // Box2D does not allow a body's type to change during a world step, which is why this is a
        // job. Made a sensor below, the falling brick passes through the floor instead of landing
        // on it.
        B2Tool::makeDynamic(brick->getBody());
        brick->setSensor(true);
    }
}

void Stage1_4Layer::helloGroundFall() {
    if (groundShouldFallArray1_)
        for (GroundObject* ground : *groundShouldFallArray1_) ground->fall();
}

void Stage1_4Layer::slimeBeginToMove() {
    if (slime_) slime_->moveLeft();
}

void Stage1_4Layer::groundFall() {
    if (groundShouldFallArray_)
        for (GroundObject* ground : *groundShouldFallArray_) ground->fall();
}

// --- the runner's view ---------------------------------------------------------------------------

void Stage1_4Layer::addDumpFields(eng::TraceFields& fields) const {
    fields.emplace_back("upper_fallen", upperFallen_);
    fields.emplace_back("missiles_fired", missilesFired_);
    fields.emplace_back("slime_started", slimeStarted_);
    fields.emplace_back("flower", flower_ != nullptr);
    if (helloBlock_) fields.emplace_back("hello_image", helloBlock_->getImageName());
    if (!slime_) return;
    // Destroyed is asked first, so a slime that was walking when it was removed reads "gone".
    fields.emplace_back("slime", std::string(slime_->isDestroyed() ? "gone"
                                             : slime_->isWalking() ? "walking"
                                                                   : "sitting"));
    fields.emplace_back("slime_image", slime_->getImageName());
    // The height of the slime's lower edge, not its centre: 240 while it sits on the middle row.
    fields.emplace_back("slime_y", double(slime_->getPositionY() - slime_->getContentSize().height / 2));
    fields.emplace_back("slime_air", static_cast<long long>(slime_->getAirState()));
}
