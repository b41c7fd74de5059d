/*
 * Builds the props of stage 3-5 and springs its traps when the hero touches them. Building stores
 * the blocks and saws in retained arrays, one per trap, and each touch is matched by type and
 * stage tag to a handler. Handlers change pictures and arrows at once, but leave changes to bodies
 * to queued jobs, because Box2D locks its world during contact callbacks. The jobs then walk the
 * stored arrays. No flag records whether the arrows are swapped: the positions of the pad's two
 * sprites are that state.
 */
#include "stages/Stage3_5Layer.h"

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/Sprite.h"
#include "physics/ContactListener.h"
#include "physics/SensorObject.h"
#include "physics/SlimeObject.h"
#include "physics/SlimeWithPlatformContactListener.h"
#include "physics/ThornyObject.h"
#include "stage/DPadLayer.h"
#include "stage/StageProbe.h"

namespace {

constexpr int kSensorType = GameObject::kTypeSensor;
constexpr int kThornyType = GameObject::kTypeThorny;
constexpr int kSlimeType = GameObject::kTypeSlime;
constexpr int kGroundType = GameObject::kTypeGround;

// Stage tags of the sensors.
constexpr int kGroundTrigger1Tag = 0;
constexpr int kGroundTrigger2Tag = 1;
// Numbering jumps from 1 to 4 because the two stretches below use 2 and 3.
constexpr int kSawTrigger1Tag = 4;
constexpr int kSawTrigger2Tag = 5;
constexpr int kSwitchAutoTag = 6;
constexpr int kSwitchMachineTag = 7;
constexpr int kSlimeSwitchTag = 8;
// Stage tags of the two stretches that drop at a touch.
constexpr int kGroundStretch3Tag = 2;
constexpr int kGroundStretch4Tag = 3;

constexpr int kPropZOrder = 10;
constexpr int kGroundZOrder = 0;
constexpr float kBlock = 48;
constexpr float kCeiling = 480;
// The trigger areas stand at y 96, and 96 + 384 = 480, so they reach up to kCeiling and cannot be
// jumped over.
constexpr float kTriggerHeight = 384;
constexpr float kSwitchInterval = 1.0f;

const char* const kSwitchOffImage = "Switch_machine_off.png";
const char* const kSwitchOnImage = "Switch_machine_on.png";
const char* const kSwitchBrokenImage = "Switch_machine_broken.png";
const char* const kGearSound = "Audio_gear.mp3";
const char* const kSpringSound = "Audio_spring.mp3";

// 72 points left of the lady's corner at x 2328 and 96 points below it.
const eng::Vec2 kSlimeCorner(2256, 0);
// Up and to the left, out of the pit before the lady.
const b2Vec2 kSlimeLeap(-3, 30);
// Falling saws: 384 points a second.
const b2Vec2 kSawDrop(0, -16);

// How many objects of array have a body of that type.
long long countBodies(const GameObjectArray* array, b2BodyType type) {
    long long count = 0;
    // An array that was never set counts as zero, so the dump works before the props are built.
    if (!array) return count;
    for (GameObject* object : *array) {
        if (object->getBody() && object->getBody()->GetType() == type) ++count;
    }
    return count;
}

}  // namespace

Stage3_5Layer::~Stage3_5Layer() {
    // The loop takes each slot by reference so that the member itself is cleared. The template
    // argument is spelled out because nullptr gives no type to deduce.
    for (GameObjectArray*& stretch : groundShouldFall_)
        eng::assignRetained<GameObjectArray>(stretch, nullptr);
    for (GameObjectArray*& row : sawArray_) eng::assignRetained<GameObjectArray>(row, nullptr);
}

// Setter numbers start at one and slots at zero: stretch 1 lives in slot 0, the one ground1Fall
// drops. The setters below follow the same pattern.
void Stage3_5Layer::setGroundShouldFallArray1(GameObjectArray* array) {
    eng::assignRetained(groundShouldFall_[0], array);
}

void Stage3_5Layer::setGroundShouldFallArray2(GameObjectArray* array) {
    eng::assignRetained(groundShouldFall_[1], array);
}

void Stage3_5Layer::setGroundShouldFallArray3(GameObjectArray* array) {
    eng::assignRetained(groundShouldFall_[2], array);
}

void Stage3_5Layer::setGroundShouldFallArray4(GameObjectArray* array) {
    eng::assignRetained(groundShouldFall_[3], array);
}

void Stage3_5Layer::setSawArray1(GameObjectArray* array) {
    eng::assignRetained(sawArray_[0], array);
}

void Stage3_5Layer::setSawArray2(GameObjectArray* array) {
    eng::assignRetained(sawArray_[1], array);
}

// --- building --------------------------------------------------------------------------------

void Stage3_5Layer::initListener() {
    // The base call comes first: the next line needs the contact listener to exist.
    PlatformStageLayer::initListener();
    getContactListener()->addListener(SlimeWithPlatformContactListener::create());
}

void Stage3_5Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    addGreetingSign();
    // The first two stretches carry kLastStageTag, which has no ground rule below, so stepping on
    // them does nothing here; their trigger areas drop them. Stretches 3 and 4 have tags of their
    // own and react to the hero's feet.
    setGroundShouldFallArray1(addGroundStretch(eng::Vec2(816, 0), 7, kLastStageTag));
    setGroundShouldFallArray2(addGroundStretch(eng::Vec2(1488, 0), 3, kLastStageTag));
    setGroundShouldFallArray3(addGroundStretch(eng::Vec2(2064, 0), 1, kGroundStretch3Tag));
    setGroundShouldFallArray4(addGroundStretch(eng::Vec2(2160, 0), 1, kGroundStretch4Tag));
    setSwitchAuto(addSwitchMachine(eng::Vec2(192, 96), kSwitchAutoTag));
    // After the save flag the first machine stands still.
    if (getBeginPoint().x < 0) schedule(schedule_selector(Stage3_5Layer::autoSwitchInvoke), kSwitchInterval);
    // These two machines can share a tag and a handler because the triggered flag belongs to each
    // machine, so each one swaps the arrows once.
    addSwitchMachine(eng::Vec2(480, 96), kSwitchMachineTag);
    addSwitchMachine(eng::Vec2(1152, 96), kSwitchMachineTag);
    addSwitchMachine(eng::Vec2(2112, 96), kSlimeSwitchTag);
    // Seven saws 48 apart cover x 816 to 1152. The trigger area starts at 864, one block in, so
    // the hero is already under the row when it drops.
    setSawArray1(addSawRow(816, 7));
    addSensor(eng::Rect(864, 96, kBlock, kTriggerHeight), kSawTrigger1Tag, kGroundZOrder);
    setSawArray2(addSawRow(1632, 6));
    addSensor(eng::Rect(1680, 96, kBlock, kTriggerHeight), kSawTrigger2Tag, kGroundZOrder);
    addSensor(eng::Rect(1032, 96, kBlock, kTriggerHeight), kGroundTrigger1Tag, kGroundZOrder);
    // Half a block wide and 96 points into the stretch that starts at 1488, so a hero coming back
    // from the right meets it with ground still ahead of him.
    addSensor(eng::Rect(1584, 96, kBlock / 2, kTriggerHeight), kGroundTrigger2Tag, kGroundZOrder);
    addUnknownBrick(eng::Vec2(1920, 192), kLastStageTag, true);
}

void Stage3_5Layer::addGreetingSign() {
    if (GameObject* sign =
            addPicture(LocalizeManager::makeResourceFileName("Stage3_5_hello.png"), kPropZOrder))
        sign->setLeftBottomPostion(eng::Vec2(120, 288));
}

// Returns null when the machine cannot be created; users of switchAuto_ therefore check it first.
GameObject* Stage3_5Layer::addSwitchMachine(eng::Vec2 corner, int tag) {
    SensorObject* machine = SensorObject::create();
    if (!machine) return nullptr;
    machine->initWithFile(kSwitchOffImage);
    machine->setLeftBottomPostion(corner);
    machine->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    setStageTag(machine, tag);
    addChild(machine, kPropZOrder);
    return machine;
}

GameObjectArray* Stage3_5Layer::addSawRow(float x, int count) {
    // Room for a few more than the longest row.
    GameObjectArray* row = GameObjectArray::create(10);
    for (int i = 0; i < count; ++i) {
        ThornyObject* saw = ThornyObject::create();
        // A saw that cannot be created leaves a gap; the others keep their places, since x depends
        // on i alone.
        if (!saw) continue;
        saw->initWithFile("Saw_48x12_top.png");
        saw->setLeftTopPostion(eng::Vec2(x + kBlock * float(i), kCeiling));
        saw->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        // A sensor reports the touch but pushes nothing, so a saw neither blocks the hero nor
        // lands on him.
        saw->setSensor(true);
        addChild(saw, kPropZOrder);
        // The saw joins two arrays: the layer's shared props and the row that dropSaws walks
        // later.
        getPropsArray()->addObject(saw);
        row->addObject(saw);
    }
    return row;
}

// --- contacts --------------------------------------------------------------------------------

void Stage3_5Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // Each row holds a type, the lowest and highest stage tag it accepts, and the handler. Saws
    // and slimes accept the whole range from 0 to kLastStageTag, so their tag does not matter.
    static const Rule kRules[] = {
        {kSensorType, kSwitchMachineTag, kSwitchMachineTag, &Stage3_5Layer::onSwitchMachine},
        {kSensorType, kSlimeSwitchTag, kSlimeSwitchTag, &Stage3_5Layer::onSlimeSwitch},
        {kSensorType, kSwitchAutoTag, kSwitchAutoTag, &Stage3_5Layer::onSwitchAuto},
        {kSensorType, kSawTrigger1Tag, kSawTrigger1Tag, &Stage3_5Layer::onSawTrigger1},
        {kSensorType, kSawTrigger2Tag, kSawTrigger2Tag, &Stage3_5Layer::onSawTrigger2},
        {kSensorType, kGroundTrigger1Tag, kGroundTrigger1Tag, &Stage3_5Layer::onGroundTrigger1},
        {kSensorType, kGroundTrigger2Tag, kGroundTrigger2Tag, &Stage3_5Layer::onGroundTrigger2},
        {kThornyType, 0, kLastStageTag, &Stage3_5Layer::onSaw},
        {kSlimeType, 0, kLastStageTag, &Stage3_5Layer::onSlime},
        {kGroundType, kGroundStretch3Tag, kGroundStretch3Tag, &Stage3_5Layer::onGroundStretch3},
        {kGroundType, kGroundStretch4Tag, kGroundStretch4Tag, &Stage3_5Layer::onGroundStretch4},
    };
    // The base callback follows whether or not a rule matched.
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage3_5Layer::PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                                    b2Vec2 normal) {
    // Box2D enables a contact again on every step, so this has to be repeated in each pre-solve.
    // The begin callback still fires, which is how the slime kills.
    if (GameObject::typeOf(prop) == kSlimeType) contact->SetEnabled(false);
    PlatformStageLayer::PlayerWithPropsPreSolveCallback(player, prop, contact, normal);
}

// cache_job fills both the name and the job parameter. The drop is queued because a body's type
// cannot change while the world is locked.
void Stage3_5Layer::queueOnFirstTouch(const PropTouch& touch, const char* name, SEL_JOB job) {
    if (!touch.prop->getTriggered()) addCachedJob(name, job);
}

// Safe to run inside the callback: it changes a picture, a sound and sprite positions, but no
// body.
void Stage3_5Layer::lightUpAndExchange(const PropTouch& touch) {
    touch.prop->initWithFile(kSwitchOnImage);
    exchangeDirection(0);
}

void Stage3_5Layer::onSwitchMachine(const PropTouch& touch) {
    if (!touch.prop->getTriggered()) lightUpAndExchange(touch);
}

void Stage3_5Layer::onSlimeSwitch(const PropTouch& touch) {
    if (touch.prop->getTriggered()) return;
    lightUpAndExchange(touch);
    // The slime needs a new body, which cannot be made during the callback, so only this part
    // waits in the queue.
    addCachedJob(cache_job(Stage3_5Layer::showSlime));
}

void Stage3_5Layer::onSwitchAuto(const PropTouch& touch) {
    // Landing on it or jumping off it counts, every time; walking through does not.
    const b2Body* body = touch.player->getBody();
    if (body && body->GetLinearVelocity().y != 0) addCachedJob(cache_job(Stage3_5Layer::autoSwitchDestroy));
}

void Stage3_5Layer::onSawTrigger1(const PropTouch& touch) {
    queueOnFirstTouch(touch, cache_job(Stage3_5Layer::saw1Fall));
}

void Stage3_5Layer::onSawTrigger2(const PropTouch& touch) {
    queueOnFirstTouch(touch, cache_job(Stage3_5Layer::saw2Fall));
}

void Stage3_5Layer::onGroundTrigger1(const PropTouch& touch) {
    queueOnFirstTouch(touch, cache_job(Stage3_5Layer::ground1Fall));
}

void Stage3_5Layer::onGroundTrigger2(const PropTouch& touch) {
    // Only on the way back: walking right over the stretch is safe.
    const b2Body* body = touch.player->getBody();
    // The triggered flag would be no use here: crossing to the right already touches the area, and
    // the return must still count. The sign of the speed decides instead: -4 queues the drop, 4
    // does not.
    if (body && body->GetLinearVelocity().x < 0) addCachedJob(cache_job(Stage3_5Layer::ground2Fall));
}

// Kills at any touch, whether the saw is still hanging or already falling.
void Stage3_5Layer::onSaw(const PropTouch&) {
    gotoDead();
}

void Stage3_5Layer::onSlime(const PropTouch& touch) {
    // The picture changes before the death starts, and the dump's slime field then shows the new
    // image.
    touch.prop->initWithFile("Slime_2.png");
    gotoDead();
}

// No first-touch check here or for stretch 4: each new contact asks for the drop again.
void Stage3_5Layer::onGroundStretch3(const PropTouch&) {
    addCachedJob(cache_job(Stage3_5Layer::ground3Fall));
}

void Stage3_5Layer::onGroundStretch4(const PropTouch&) {
    addCachedJob(cache_job(Stage3_5Layer::ground4Fall));
}

// --- the arrows ------------------------------------------------------------------------------

void Stage3_5Layer::exchangeDirection(float) {
    AudioManager::getSharedInstance()->playEffect(kGearSound, false);
    DPadLayer* dpad = getDPadLayer();
    eng::Sprite* left = dpad ? dpad->getBtnLeft() : nullptr;
    eng::Sprite* right = dpad ? dpad->getBtnRight() : nullptr;
    // Both arrows are needed for a swap; without them only the gear sound is heard.
    if (!left || !right) return;
    // Saved before it is overwritten. With left at 100 and right at 250, left moves to 250 and
    // right to 100; a second call restores them.
    const eng::Vec2 leftPlace = left->getPosition();
    left->setPosition(right->getPosition());
    right->setPosition(leftPlace);
}

void Stage3_5Layer::autoSwitchInvoke(float) {
    // autoSwitchOn_ starts false, so the first tick shows the lit picture and the second the dark
    // one. The light does not tell which way the arrows stand, since the other machines swap them
    // too.
    if (switchAuto_) switchAuto_->initWithFile(autoSwitchOn_ ? kSwitchOffImage : kSwitchOnImage);
    autoSwitchOn_ = !autoSwitchOn_;
    exchangeDirection(0);
}

// Compares the sprites' x positions, so it stays right whichever machine did the swapping. Without
// a pad or an arrow the answer is false.
bool Stage3_5Layer::areArrowsSwapped() const {
    const DPadLayer* dpad = getDPadLayer();
    const eng::Sprite* left = dpad ? dpad->getBtnLeft() : nullptr;
    const eng::Sprite* right = dpad ? dpad->getBtnRight() : nullptr;
    return left && right && left->getPositionX() > right->getPositionX();
}

// --- jobs --------------------------------------------------------------------------------------

void Stage3_5Layer::autoSwitchDestroy() {
    // Landings past the third change nothing.
    if (--autoSwitchLives_ != 0) return;
    // Reached once: the count goes 3, 2, 1, 0 and then below zero, which returns above. The arrows
    // stay as the last swap left them, so the hero may have to go on with them reversed.
    unschedule(schedule_selector(Stage3_5Layer::autoSwitchInvoke));
    if (switchAuto_) switchAuto_->initWithFile(kSwitchBrokenImage);
    AudioManager::getSharedInstance()->playEffect(kSpringSound, false);
}

void Stage3_5Layer::dropSaws(int row) {
    if (!sawArray_[row]) return;
    for (GameObject* saw : *sawArray_[row]) {
        b2Body* body = saw->getBody();
        if (!body) continue;
        // The type is set first because Box2D ignores a velocity given to a static body. A
        // kinematic body feels no gravity, so the saw falls at a steady speed: from 480 to 96 in
        // one second.
        body->SetType(b2_kinematicBody);
        body->SetLinearVelocity(kSawDrop);
        body->SetAwake(true);
    }
}

void Stage3_5Layer::saw1Fall() {
    dropSaws(0);
}

void Stage3_5Layer::saw2Fall() {
    dropSaws(1);
}

void Stage3_5Layer::ground1Fall() {
    dropGround(groundShouldFall_[0]);
}

void Stage3_5Layer::ground2Fall() {
    dropGround(groundShouldFall_[1]);
}

void Stage3_5Layer::ground3Fall() {
    dropGround(groundShouldFall_[2]);
}

void Stage3_5Layer::ground4Fall() {
    dropGround(groundShouldFall_[3]);
}

void Stage3_5Layer::showSlime() {
    // The switch queues this once, but one slime is all the pit holds.
    if (slime_) return;
    // slime_ stays null if no slime could be made; otherwise it blocks a second leap and feeds the
    // dump.
    slime_ = addLeapingSlime(kSlimeCorner, kSlimeLeap);
}

// --- the runner's view -------------------------------------------------------------------------

void Stage3_5Layer::addDumpFields(eng::TraceFields& fields) const {
    fields.emplace_back("arrows", std::string(areArrowsSwapped() ? "swapped" : "normal"));
    fields.emplace_back("auto_switch", StageProbe::imageNameOf(switchAuto_));
    fields.emplace_back("auto_lives", static_cast<long long>(autoSwitchLives_));
    // True from a fresh start until the third landing; false throughout after the save flag.
    fields.emplace_back("toggling", isScheduled(schedule_selector(Stage3_5Layer::autoSwitchInvoke)));
    static const char* const kSawNames[kSawRows] = {"saws1", "saws2"};
    // Body type stands for falling: dropSaws makes saws kinematic, while falling ground is counted
    // by its dynamic bodies.
    for (int i = 0; i < kSawRows; ++i)
        fields.emplace_back(kSawNames[i], countBodies(sawArray_[i], b2_kinematicBody));
    static const char* const kGroundNames[kStretches] = {"falling1", "falling2", "falling3", "falling4"};
    for (int i = 0; i < kStretches; ++i)
        fields.emplace_back(kGroundNames[i], countBodies(groundShouldFall_[i], b2_dynamicBody));
    fields.emplace_back("slime", slime_ ? StageProbe::imageNameOf(slime_) : std::string("none"));
    // Without a slime the two position fields are left out, not written as zero.
    if (!slime_) return;
    fields.emplace_back("slime_x", static_cast<double>(slime_->getPositionX()));
    fields.emplace_back("slime_y", static_cast<double>(slime_->getPositionY()));
}
