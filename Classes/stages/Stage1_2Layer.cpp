/*
 * Runs the traps of stage 1-2, among them a falling sign, hidden saws, a spring, a rising flower
 * and a bridge that parts. initStageProps builds the props with a type and a stage tag; a touch is
 * matched against a rule table, whose handlers kill the hero, queue a job or do both. The jobs
 * change pictures and bodies outside the contact call-back, and members such as flower_ and
 * grassShown_ keep a job queued twice from acting twice. Once the bridge parts, update steers its
 * bodies after their moving pictures. addDumpFields reports the resulting state.
 */
#include "stages/Stage1_2Layer.h"

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/MoveTo.h"
#include "engine/SpriteBatchNode.h"
#include "physics/B2Tool.h"
#include "physics/BrickObject.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"
#include "physics/ThornyObject.h"
#include "physics/UnknownBrick.h"
#include "stage/StageProbe.h"

namespace {

constexpr int kQuestionBrickType = GameObject::kTypeUnknownBrick;
constexpr int kThornyType = GameObject::kTypeThorny;
constexpr int kStagePropType = GameObject::kTypeStageProp;
constexpr int kSensorType = GameObject::kTypeSensor;

// Stage tags.
constexpr int kHelloBlockTag = 0;
constexpr int kGrassBrickTag = 1;
constexpr int kSwitchTag = 2;
constexpr int kSawTag = 3;
constexpr int kQuestionBrickTag = 4;
constexpr int kFlowerTag = 5;
constexpr int kWallTopTag = 6;
constexpr int kSpringTag = 7;
constexpr int kCloudTag = 8;
constexpr int kUpperPlatformTag = 9;
constexpr int kBridgeSensorTag = 10;
constexpr int kSwordSensorTag = 11;
constexpr int kNoTag = kLastStageTag;

constexpr int kPropZOrder = 10;
constexpr int kSwordZOrder = 11;

const char* const kSawImage = "Saw_72x12.png";
const char* const kSpringSound = "Audio_spring.mp3";

constexpr float kBrickSize = 48;
constexpr float kWallColumns[] = {792, 840};
constexpr float kWallRows[] = {96, 144, 192, 240, 288, 336};
// Must equal the last entry of kWallRows: addWall compares the two to decide which bricks get the
// wall-top tag. The value is a whole number that a float holds exactly, so == is reliable.
constexpr float kWallTopY = 336;
constexpr float kUpperPlatformX[] = {1152, 1200, 1248, 1296, 1344};
constexpr float kUpperPlatformY = 336;
// Under the hidden bricks, and along the bridge.
const eng::Vec2 kFirstFloorSaws[] = {{504, 96}, {576, 96}};
// Saws 72 wide set 72 apart leave no gap: this row runs from x = 1392 to 1680, past both ends of
// the bridge at 1560 to 1656.
const eng::Vec2 kSecondFloorSaws[] = {{1392, 96}, {1464, 96}, {1536, 96}, {1608, 96}};
// Four teeth of 24 cover x = 792 to 888, the width of both wall columns. Their y of 384 is the top
// of the wall: 336 plus a brick of 48.
constexpr float kWallSawX[] = {792, 816, 840, 864};
constexpr float kWallSawY = 384;

const eng::Vec2 kGrassCorner(432, 96);
// (768, 216) is the centre of the question brick whose corner is (744, 192). The flower climbs 48
// from there, one brick's height, in 0.4 s.
const eng::Vec2 kFlowerStart(768, 216);
const eng::Vec2 kFlowerTop(768, 264);
constexpr float kFlowerRise = 0.4f;
const eng::Vec2 kSwordCentre(1912.8f, 108);

// Each half slides this far outward, so the gap ends up 120 wide, from x = 1548 to 1668. The
// centre height of 240 is the halves' corner at 216 plus half a brick, so they move level.
constexpr float kBridgeSpread = 60;
constexpr float kBridgeCentreY = 240;
constexpr float kBridgeMove = 0.2f;
const b2Vec2 kSpringThrow(0, 35);

}  // namespace

Stage1_2Layer::~Stage1_2Layer() {
    // Storing null gives up the reference that the setter took on the array.
    setUpperPlatformArray(nullptr);
}

void Stage1_2Layer::setUpperPlatformArray(GameObjectArray* array) {
    eng::assignRetained(upperPlatformArray_, array);
}

// --- building --------------------------------------------------------------------------------

void Stage1_2Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    if (GameObject* sign = addStageProp(LocalizeManager::makeResourceFileName("Stage1_2_hello.png").c_str(),
                                        eng::Vec2(256.8f, 336), kHelloBlockTag, 0)) {
        setHelloBlock(sign);
        getPropsArray()->addObject(sign);
    }
    if (SensorObject* machine = SensorObject::create()) {
        // The picture comes first because the machine is placed by its right corner, which depends
        // on the picture's width.
        machine->initWithFile("Switch_machine_off.png");
        machine->setRightBottomPostion(eng::Vec2(288, 96));
        machine->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        setStageTag(machine, kSwitchTag);
        addChild(machine, kPropZOrder);
        setSwitch(machine);
    }
    // This brick reports to onActivate through the delegate, which brings up the grass. The other
    // bricks made here have no delegate set.
    if (UnknownBrick* grassBrick = addBrick(eng::Vec2(504, 216), kGrassBrickTag, false))
        grassBrick->setDelegate(this);
    addBrick(eng::Vec2(552, 216), kNoTag, false);
    for (const eng::Vec2& corner : kFirstFloorSaws) addHiddenSaw(corner);
    addBrick(eng::Vec2(504, 336), kNoTag, false);
    addWall();
    addBrick(eng::Vec2(744, 192), kQuestionBrickTag, true);
    addBrick(eng::Vec2(696, 336), kNoTag, false);
    addStageProp("Spring.png", eng::Vec2(1056, 96), kSpringTag, kPropZOrder);
    setCloud1(addThorn("Cloud_normal.png", eng::Vec2(960, 384), kCloudTag, 0));
    addBrick(eng::Vec2(1128, 192), kNoTag, false);
    addUpperPlatform();
    for (const eng::Vec2& corner : kSecondFloorSaws) addHiddenSaw(corner);
    addBridge();
    // The column reaches from y = 96 to 696 and ends at x = 1560, where the bridge begins, so a
    // hero who jumps towards the bridge still sets it off.
    addSensor(eng::Rect(1512, 96, 48, 600), kBridgeSensorTag, 0);
    addBrick(eng::Vec2(1548, 360), kNoTag, false);
    addSensor(eng::Rect(1893.6f, 96, 26.4f, 48), kSwordSensorTag, 0);
    AudioManager::getSharedInstance()->preloadEffect(kSpringSound);
}

UnknownBrick* Stage1_2Layer::addBrick(eng::Vec2 corner, int tag, bool visible) {
    UnknownBrick* brick = UnknownBrick::create();
    if (!brick) return nullptr;
    brick->setLeftBottomPostion(corner);
    brick->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
    // This hides the picture and leaves the body in place, so an unseen brick can still be
    // knocked.
    brick->setVisible(visible);
    setStageTag(brick, tag);
    addChild(brick, kPropZOrder);
    return brick;
}

ThornyObject* Stage1_2Layer::addThorn(const char* image, eng::Vec2 corner, int tag, int zOrder) {
    ThornyObject* thorn = ThornyObject::create();
    if (!thorn) return nullptr;
    thorn->initWithFile(image);
    thorn->setLeftBottomPostion(corner);
    thorn->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    // Unlike a solid body, a sensor does not hold the hero up or push him back; the contact report
    // alone brings his death.
    thorn->setSensor(true);
    setStageTag(thorn, tag);
    addChild(thorn, zOrder);
    return thorn;
}

// Makes a saw that is deadly from the start but unseen until onSaw shows it. It joins saws_ so
// that countShownSaws can find it.
void Stage1_2Layer::addHiddenSaw(eng::Vec2 corner) {
    if (ThornyObject* saw = addThorn(kSawImage, corner, kSawTag, 0)) {
        saw->setVisible(false);
        saws_.push_back(saw);
    }
}

GameObject* Stage1_2Layer::addStageProp(const char* image, eng::Vec2 corner, int tag, int zOrder) {
    GameObject* prop = GameObject::create();
    if (!prop) return nullptr;
    prop->initWithFile(image);
    // A plain GameObject has to be given this type, since the rules for the sign, the wall top and
    // the spring look for it together with the tag.
    prop->setType(kStagePropType);
    prop->setLeftBottomPostion(corner);
    prop->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    setStageTag(prop, tag);
    addChild(prop, zOrder);
    return prop;
}

GameObject* Stage1_2Layer::addBatchBrick(eng::SpriteBatchNode* batch, eng::Vec2 corner, int tag) {
    GameObject* brick = GameObject::create();
    if (!brick) return nullptr;
    // A batch draws its children from one texture, so the brick takes the batch's. Without one the
    // brick still gets its body.
    if (batch->getTexture()) brick->initWithTexture(batch->getTexture());
    brick->setType(kStagePropType);
    brick->setLeftBottomPostion(corner);
    brick->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
    setStageTag(brick, tag);
    batch->addChild(brick);
    return brick;
}

GameObject* Stage1_2Layer::addPicture(const char* image, eng::Vec2 corner, int zOrder) {
    GameObject* picture = GameObject::create();
    if (!picture) return nullptr;
    picture->initWithFile(image);
    picture->setLeftBottomPostion(corner);
    addChild(picture, zOrder);
    return picture;
}

void Stage1_2Layer::addWall() {
    // The batch's capacity is where it starts: it grows to the wall's twelve bricks.
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create("UnknownBrickOver.png", 6);
    if (!batch) return;
    // At the origin the batch's coordinates are those of the layer, so a brick's corner means the
    // same place for its picture and for its body.
    batch->setPosition(eng::Vec2(0, 0));
    addChild(batch, kPropZOrder);
    for (float x : kWallColumns) {
        for (float y : kWallRows)
            addBatchBrick(batch, eng::Vec2(x, y), y == kWallTopY ? kWallTopTag : kNoTag);
    }
}

void Stage1_2Layer::addUpperPlatform() {
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create("Brick.png", 5);
    if (!batch) return;
    batch->setPosition(eng::Vec2(0, 0));
    addChild(batch, kPropZOrder);
    setUpperPlatformArray(GameObjectArray::create(7));
    for (float x : kUpperPlatformX) {
        GameObject* brick = addBatchBrick(batch, eng::Vec2(x, kUpperPlatformY), kUpperPlatformTag);
        getPropsArray()->addObject(brick);
        upperPlatformArray_->addObject(brick);
    }
}

void Stage1_2Layer::addBridge() {
    // A half that cannot be made stays null. beginSeparate and followPicture skip it, so the other
    // one still moves.
    GameObject* halves[2] = {};
    const float corners[2] = {1560, 1560 + kBrickSize};
    for (int i = 0; i < 2; ++i) {
        BrickObject* brick = BrickObject::create();
        if (!brick) continue;
        brick->setLeftBottomPostion(eng::Vec2(corners[i], 216));
        brick->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        addChild(brick, 0);
        halves[i] = brick;
    }
    setMoveBrickLeft(halves[0]);
    setMoveBrickRight(halves[1]);
}

// --- the frame loop --------------------------------------------------------------------------

void Stage1_2Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    if (!separating_) return;
    // The velocity takes the body to its picture in the step the world takes next.
    const float step = worldStepFor(dt);
    // No world step means no movement to plan, and the test keeps followPicture from dividing by
    // zero.
    if (step <= 0) return;
    followPicture(moveBrickLeft_, step);
    followPicture(moveBrickRight_, step);
}

// Drives the body by velocity instead of placing it, so Box2D treats it as a moving platform for
// whatever touches it. With the picture 0.1 world units ahead and a step of 1/60 s, the speed is 6
// units a second, which covers 0.1 in that step. When body and picture agree, the speed is 0 and
// the body stands.
void Stage1_2Layer::followPicture(GameObject* brick, float step) {
    b2Body* body = brick ? brick->getBody() : nullptr;
    if (!body) return;
    // Kinematic bodies follow their set velocity and ignore gravity and pushes. Repeating the call
    // is harmless, since Box2D returns at once when the type is unchanged.
    body->SetType(b2_kinematicBody);
    const float target = brick->getPositionX() / PTM_RATIO;
    body->SetLinearVelocity(b2Vec2((target - body->GetPosition().x) / step, 0));
}

// --- contacts --------------------------------------------------------------------------------

void Stage1_2Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // No two rows share a type and tag, so their order does not matter. Props tagged kNoTag match
    // none of them and are left to the base.
    static const Rule kRules[] = {
        {kSensorType, kSwitchTag, kSwitchTag, &Stage1_2Layer::onSwitch},
        {kSensorType, kBridgeSensorTag, kBridgeSensorTag, &Stage1_2Layer::onBridgeSensor},
        {kSensorType, kSwordSensorTag, kSwordSensorTag, &Stage1_2Layer::onSwordSensor},
        {kStagePropType, kHelloBlockTag, kHelloBlockTag, &Stage1_2Layer::onHelloBlock},
        {kStagePropType, kWallTopTag, kWallTopTag, &Stage1_2Layer::onWallTop},
        {kStagePropType, kSpringTag, kSpringTag, &Stage1_2Layer::onSpring},
        {kThornyType, kSawTag, kSawTag, &Stage1_2Layer::onSaw},
        {kThornyType, kFlowerTag, kFlowerTag, &Stage1_2Layer::onFlower},
        {kThornyType, kCloudTag, kCloudTag, &Stage1_2Layer::onCloud},
        {kQuestionBrickType, kQuestionBrickTag, kQuestionBrickTag, &Stage1_2Layer::onQuestionBrick},
    };
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage1_2Layer::onSwitch(const PropTouch& touch) {
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage1_2Layer::switchInvoke));
}

void Stage1_2Layer::onBridgeSensor(const PropTouch& touch) {
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage1_2Layer::beginSeparate));
}

void Stage1_2Layer::onSwordSensor(const PropTouch& touch) {
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage1_2Layer::showSword));
}

void Stage1_2Layer::onHelloBlock(const PropTouch& touch) {
    // Only a sign above the hero hurts: standing on it is safe.
    if (touch.normal.y > 0) gotoDead();
}

void Stage1_2Layer::onWallTop(const PropTouch& touch) {
    // The wall is below the hero only when normal.y is negative, so landing on it kills while
    // running into its side does not.
    if (touch.normal.y >= 0) return;
    addCachedJob(cache_job(Stage1_2Layer::showSawInWallTop));
    gotoDead();
}

void Stage1_2Layer::onSpring(const PropTouch& touch) {
    if (touch.normal.y >= 0) return;
    // The throw waits for the job queue, while the sound and the loss of control come at once.
    addCachedJob(cache_job(Stage1_2Layer::springInvoke));
    AudioManager::getSharedInstance()->playEffect(kSpringSound, false);
    // Helpless from here on, until the stage starts again.
    if (Player* hero = getPlayer()) hero->setControlEnabled(false);
}

void Stage1_2Layer::onSaw(const PropTouch& touch) {
    // Shown at the moment of death, so the player sees what killed him; countShownSaws counts it
    // from now on.
    touch.prop->setVisible(true);
    gotoDead();
}

void Stage1_2Layer::onFlower(const PropTouch& touch) {
    touch.prop->setVisible(false);
    gotoDead();
}

void Stage1_2Layer::onCloud(const PropTouch& touch) {
    touch.prop->initWithFile("Cloud_bad.png");
    gotoDead();
}

void Stage1_2Layer::onQuestionBrick(const PropTouch& touch) {
    if (!flower_ && touch.normal.y > 0) addCachedJob(cache_job(Stage1_2Layer::showFlower));
}

void Stage1_2Layer::onActivate(UnknownBrick* brick) {
    // The tag test keeps the grass tied to its own brick, should another brick be given this
    // delegate.
    if (stageTagOf(brick) == kGrassBrickTag) addCachedJob(cache_job(Stage1_2Layer::showHiddenGrass));
}

// --- jobs --------------------------------------------------------------------------------------

void Stage1_2Layer::switchInvoke() {
    if (switch_) switch_->initWithFile("Switch_machine_on.png");
    if (helloBlock_ && helloBlock_->getBody()) {
        // The sign hangs until its body turns dynamic. It then falls, and onHelloBlock kills the
        // hero if it comes down on him. Waking it makes sure that a sleeping body takes part in
        // the next step.
        helloBlock_->getBody()->SetType(b2_dynamicBody);
        helloBlock_->getBody()->SetAwake(true);
    }
    AudioManager::getSharedInstance()->playEffect("Audio_gear.mp3", false);
}

void Stage1_2Layer::beginSeparate() {
    GameObject* halves[2] = {moveBrickLeft_, moveBrickRight_};
    const float shifts[2] = {-kBridgeSpread, kBridgeSpread};
    for (int i = 0; i < 2; ++i) {
        if (!halves[i]) continue;
        // The target is reckoned from where the half stands now, so a second run would move it
        // another 60. onBridgeSensor asks the sensor's flag before it queues this job.
        const eng::Vec2 target(halves[i]->getPositionX() + shifts[i], kBridgeCentreY);
        halves[i]->runAction(eng::MoveTo::create(kBridgeMove, target));
    }
    separating_ = true;
}

void Stage1_2Layer::showSword() {
    // The flag covers the picture alone: a later run adds no second sword but still kills.
    if (!swordShown_) {
        swordShown_ = true;
        if (GameObject* sword = GameObject::create()) {
            sword->initWithFile("Sword.png");
            sword->setPosition(kSwordCentre);
            addChild(sword, kSwordZOrder);
        }
    }
    gotoDead();
}

void Stage1_2Layer::showSawInWallTop() {
    // Two top bricks can both begin a contact with one landing.
    if (wallSawsShown_) return;
    wallSawsShown_ = true;
    for (float x : kWallSawX) addPicture("Saw2_24x12_bottom.png", eng::Vec2(x, kWallSawY), kPropZOrder);
}

void Stage1_2Layer::springInvoke() {
    b2Body* body = getPlayer() ? getPlayer()->getBody() : nullptr;
    if (!body) return;
    // Replaces the whole velocity, so the running speed drops to 0 and the hero goes straight up.
    body->SetLinearVelocity(kSpringThrow);
    body->SetAwake(true);
}

void Stage1_2Layer::showFlower() {
    // Two knocks in one step queue this twice; the brick holds one flower.
    if (flower_) return;
    setFlower(raiseFlower(kFlowerStart, kFlowerTag, this, kFlowerTop, kFlowerRise));
}

void Stage1_2Layer::showHiddenGrass() {
    if (grassShown_) return;
    grassShown_ = true;
    addPicture("Grass.png", kGrassCorner, kPropZOrder);
    // The saw lies at the grass's own corner and stays unseen. From x = 432 it reaches 504, where
    // the first floor saw begins, so the row has no gap.
    if (ThornyObject* saw = addThorn(kSawImage, kGrassCorner, kSawTag, kPropZOrder)) {
        saw->setVisible(false);
        saws_.push_back(saw);
    }
}

// --- the runner's view -------------------------------------------------------------------------

int Stage1_2Layer::countShownSaws() const {
    int shown = 0;
    // saws_ holds up to six saws from the start and a seventh once the grass is up.
    for (const ThornyObject* saw : saws_) shown += saw->isVisible() ? 1 : 0;
    return shown;
}

void Stage1_2Layer::addDumpFields(eng::TraceFields& fields) const {
    const auto number = [](float value) { return static_cast<double>(value); };
    // Reads the body and not the picture, turned into pixels, so the trace shows where the bridge
    // really bears the hero. -1 stands for a missing brick or body.
    const auto bodyX = [&](const GameObject* brick) {
        const b2Body* body = brick ? brick->getBody() : nullptr;
        return body ? number(body->GetPosition().x * PTM_RATIO) : -1.0;
    };
    std::string flower = "none";
    // Visibility is asked first: a flower that has killed is hidden but may still have its body. A
    // visible flower without a body is still on its way up and cannot touch the hero.
    if (flower_) flower = !flower_->isVisible() ? "hidden" : flower_->getBody() ? "deadly" : "rising";
    fields.emplace_back("switch", StageProbe::imageNameOf(switch_));
    fields.emplace_back("cloud", StageProbe::imageNameOf(cloud1_));
    fields.emplace_back("sign_y", helloBlock_ ? number(helloBlock_->getPositionY()) : -1.0);
    fields.emplace_back("flower", flower);
    fields.emplace_back("saws_shown", static_cast<long long>(countShownSaws()));
    fields.emplace_back("grass", grassShown_);
    fields.emplace_back("wall_saws", wallSawsShown_);
    fields.emplace_back("bridge_left", bodyX(moveBrickLeft_));
    fields.emplace_back("bridge_right", bodyX(moveBrickRight_));
    fields.emplace_back("sword", swordShown_);
}
