/*
 * Builds stage 2-2 as a row of traps from left to right and springs them on the hero's touch.
 * initStageProps places falling ground, trigger columns, saws, a false princess and a sign, and
 * starts a timer for the first missile. A touch passes through the rule table to a handler; deadly
 * props kill at once, while the others queue a job, since bodies cannot be created or change type
 * during a contact callback. The jobs launch missiles, drop the ground, move the jump button or
 * add saws, and counters record some of this for the dump.
 */
#include "stages/Stage2_2Layer.h"

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/SpriteBatchNode.h"
#include "physics/GroundObject.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"
#include "physics/ThornyObject.h"
#include "physics/UnknownBrick.h"
#include "stage/DPadLayer.h"

namespace {

// Stage tags of this stage's props.
enum StageTag : int {
    // Missiles have no tag of their own here: they carry kLastStageTag and are recognised by their
    // type.
    kGround1Tag = 0,
    kGround2Tag = 1,
    kUpwardMissileTriggerTag = 2,
    kFallingMissileTriggerTag = 3,
    kJumpButtonTriggerTag = 4,
    kJumpButtonResetTriggerTag = 5,
    kSawTag = 6,
    kFakePrincessTag = 7,
    kTrueLoveTag = 8,
};

constexpr int kPropZOrder = 10;
// Far above kPropZOrder, so the princess is drawn in front of the other props.
constexpr int kFakePrincessZOrder = 100;

const float kGround1Xs[] = {0, 48};
const float kGround1Ys[] = {0, 48};
// Four columns by five rows, 48 apart, make 20 blocks that cover x 1536 to 1728 and y 0 to 240.
const float kGround2Xs[] = {1536, 1584, 1632, 1680};
const float kGround2Ys[] = {0, 48, 96, 144, 192};

// Every trigger is a column from the floor to near the top of the screen.
constexpr float kTriggerBottom = 96;
constexpr float kTriggerWidth = 48;
// With the bottom at 96 the column reaches up to 456.
constexpr float kTriggerHeight = 360;

constexpr float kSawWidth = 24;
constexpr int kCeilingSaws = 20;
constexpr int kSawsOnSign = 5;
// Upper-left corner of the first saw. Twenty saws, 24 apart, span x 1440 to 1920, above the second
// falling ground and the princess at 1728.
const eng::Vec2 kCeilingSawsCorner(1440, 432);
// Lower-left corner of the first saw. Five saws span x 2376 to 2496, starting at the sign's left
// edge and 72 above its bottom.
const eng::Vec2 kSignSawsCorner(2376, 264);

const char* const kGotchaImage = "Stage2_2_gotcha.png";
const char* const kTrueLoveImage = "Stage2_2_truelove.png";

const char* const kFallingMissile = "Missile_96x144_tobottom.png";
const char* const kRisingMissile = "Missile_96x144_totop.png";
const b2Vec2 kFallingVelocity(0, -10);
const b2Vec2 kRisingVelocity(0, 8);

// The picture of the first child of parent whose picture's name starts like image's; "none".
std::string shownPicture(const eng::Node* parent, const char* image) {
    // Cutting the extension turns "Stage2_2_gotcha.png" into "Stage2_2_gotcha", so a localized
    // name that adds something after the stem still matches. A name without a dot is kept whole.
    const std::string stem = std::string(image).substr(0, std::string(image).rfind('.'));
    for (const eng::Node* child : parent->getChildren()) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(child);
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a "starts with" test. Children that are not sprites give a null cast and are skipped.
        if (sprite && sprite->getImageName().rfind(stem, 0) == 0) return sprite->getImageName();
    }
    return "none";
}

}  // namespace

Stage2_2Layer::~Stage2_2Layer() {
    // Setting null releases the two arrays this layer retains.
    setGroundShouldFallArray1(nullptr);
    setGroundShouldFallArray2(nullptr);
}

void Stage2_2Layer::setGroundShouldFallArray1(GameObjectArray* blocks) {
    eng::assignRetained(groundShouldFallArray1_, blocks);
}

void Stage2_2Layer::setGroundShouldFallArray2(GameObjectArray* blocks) {
    eng::assignRetained(groundShouldFallArray2_, blocks);
}

// --- building --------------------------------------------------------------------------------

void Stage2_2Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    // The counts must match the lengths of the coordinate arrays, because the pointers passed on
    // do not carry them.
    setGroundShouldFallArray1(addFallingGround(kGround1Xs, 2, kGround1Ys, 2, kGround1Tag));
    addTrigger(eng::Rect(192, kTriggerBottom, kTriggerWidth, kTriggerHeight), kUpwardMissileTriggerTag);
    addTrigger(eng::Rect(288, kTriggerBottom, kTriggerWidth, kTriggerHeight), kFallingMissileTriggerTag);
    addTrigger(eng::Rect(432, kTriggerBottom, kTriggerWidth, kTriggerHeight), kJumpButtonTriggerTag);
    if (UnknownBrick* brick = UnknownBrick::create()) {
        brick->setLeftBottomPostion(eng::Vec2(768, 192));
        brick->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
        // The brick cannot be seen, but its body stays solid because visibility does not affect
        // Box2D.
        brick->setVisible(false);
        addChild(brick, kPropZOrder);
    }
    // The jump button is out of place between the trigger at 432 and this one at 720. The column's
    // right edge, 768, is the hidden brick's left edge.
    addTrigger(eng::Rect(720, kTriggerBottom, kTriggerWidth, kTriggerHeight), kJumpButtonResetTriggerTag);
    addSawRow("Saw2_24x12_top.png", kCeilingSawsCorner, kCeilingSaws, true);
    setGroundShouldFallArray2(addFallingGround(kGround2Xs, 4, kGround2Ys, 5, kGround2Tag));
    if (ThornyObject* princess = ThornyObject::create()) {
        princess->initWithFile("Lady.png");
        princess->setLeftBottomPostion(eng::Vec2(1728, 240));
        princess->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        // As a sensor she does not block the hero, who can walk into her while the touch is still
        // reported.
        princess->setSensor(true);
        setStageTag(princess, kFakePrincessTag);
        addChild(princess, kFakePrincessZOrder);
        setFakePrincess(princess);
    }
    if (ThornyObject* sign = ThornyObject::create()) {
        sign->initWithFile(LocalizeManager::makeResourceFileName(kTrueLoveImage));
        sign->setLeftBottomPostion(eng::Vec2(2376, 192));
        sign->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        setStageTag(sign, kTrueLoveTag);
        addChild(sign, kPropZOrder);
    }
    // The first missile comes from a timer, not from a trigger, so it falls wherever the hero is
    // by then.
    scheduleOnce(schedule_selector(Stage2_2Layer::showMissile1), 0.1f);
}

// Builds columns times rows blocks, so 4 for the first ground and 20 for the second, and puts them
// in the layer, the props array and the returned array. If that array cannot be created the blocks
// are still built, but nothing will make them fall. The caller passes the result to a setter,
// which retains it.
GameObjectArray* Stage2_2Layer::addFallingGround(const float* xs, size_t columns, const float* ys,
                                                 size_t rows, int tag) {
    GameObjectArray* blocks = GameObjectArray::create(columns * rows);
    for (size_t c = 0; c < columns; ++c) {
        for (size_t r = 0; r < rows; ++r) {
            GroundObject* ground = GroundObject::create();
            if (!ground) continue;
            ground->setLeftBottomPostion(eng::Vec2(xs[c], ys[r]));
            ground->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
            setStageTag(ground, tag);
            addChild(ground);
            getPropsArray()->addObject(ground);
            if (blocks) blocks->addObject(ground);
        }
    }
    return blocks;
}

void Stage2_2Layer::addTrigger(const eng::Rect& area, int tag) {
    SensorObject* sensor = SensorObject::create();
    if (!sensor) return;
    sensor->createBox2dObjectWithLeftBottomRect(getWorld(), area);
    setStageTag(sensor, tag);
    addChild(sensor);
}

// Used while building and again by trueLoveInvoke during play, so it must run outside contact
// callbacks: it creates bodies. The saw at index k starts at first.x + 24 * k, so the last of the
// 20 ceiling saws is at 1440 + 456 = 1896.
void Stage2_2Layer::addSawRow(const char* image, eng::Vec2 first, int count, bool hanging) {
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create(image, unsigned(count));
    if (!batch) return;
    batch->setPosition(eng::Vec2(0, 0));
    addChild(batch, kPropZOrder);
    for (int k = 0; k < count; ++k) {
        ThornyObject* saw = ThornyObject::create();
        if (!saw) continue;
        saw->initWithFile(image);
        const eng::Vec2 corner(first.x + kSawWidth * float(k), first.y);
        if (hanging) {
            saw->setLeftTopPostion(corner);
        } else {
            saw->setLeftBottomPostion(corner);
        }
        saw->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        // The princess and the sign are thorny objects too, with reactions of their own, so the
        // deadly rule matches this tag and not the type alone.
        setStageTag(saw, kSawTag);
        batch->addChild(saw);
    }
}

void Stage2_2Layer::launchMissile(const char* image, eng::Vec2 corner, b2Vec2 velocity) {
    AudioManager::getSharedInstance()->playEffect("Audio_missile.mp3");
    // Counts the missiles that were really created; the sound plays even when creation fails.
    if (addMissile(image, corner, kLastStageTag, this, kPropZOrder, velocity)) ++missilesLaunched_;
}

// --- contacts --------------------------------------------------------------------------------

void Stage2_2Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // A row holds a prop type, the first and last stage tag it covers, and the handler. No two
    // rows share a type and tag, so their order does not matter.
    static const Rule kRules[] = {
        {GameObject::kTypeSensor, kUpwardMissileTriggerTag, kUpwardMissileTriggerTag,
         &Stage2_2Layer::onUpwardMissileTrigger},
        {GameObject::kTypeSensor, kFallingMissileTriggerTag, kFallingMissileTriggerTag,
         &Stage2_2Layer::onFallingMissileTrigger},
        {GameObject::kTypeSensor, kJumpButtonTriggerTag, kJumpButtonTriggerTag,
         &Stage2_2Layer::onJumpButtonTrigger},
        {GameObject::kTypeSensor, kJumpButtonResetTriggerTag, kJumpButtonResetTriggerTag,
         &Stage2_2Layer::onJumpButtonResetTrigger},
        {GameObject::kTypeGround, kGround1Tag, kGround1Tag, &Stage2_2Layer::onGround1},
        {GameObject::kTypeGround, kGround2Tag, kGround2Tag, &Stage2_2Layer::onGround2},
        // Every missile.
        {GameObject::kTypeBullet, 0, kLastStageTag, &Stage2_2Layer::onDeadly},
        {GameObject::kTypeThorny, kSawTag, kSawTag, &Stage2_2Layer::onDeadly},
        {GameObject::kTypeThorny, kFakePrincessTag, kFakePrincessTag, &Stage2_2Layer::onFakePrincess},
        {GameObject::kTypeThorny, kTrueLoveTag, kTrueLoveTag, &Stage2_2Layer::onTrueLove},
    };
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage2_2Layer::BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // Handles a hit reported from the missile's side, where the hero is the prop. Whatever else a
    // missile strikes is left to the base class.
    if (prop == getPlayer()) gotoDead();
    PlatformStageLayer::BulletWithPropsBeginContactCallback(bullet, prop, contact, normal);
}

void Stage2_2Layer::onUpwardMissileTrigger(const PropTouch& touch) {
    // A trigger that is already marked queues nothing, so walking back through the column does not
    // launch another missile. The other three trigger handlers follow the same rule.
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage2_2Layer::showMissile2));
}

void Stage2_2Layer::onFallingMissileTrigger(const PropTouch& touch) {
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage2_2Layer::showMissile3));
}

void Stage2_2Layer::onJumpButtonTrigger(const PropTouch& touch) {
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage2_2Layer::changeJumpBtnLocation));
}

void Stage2_2Layer::onJumpButtonResetTrigger(const PropTouch& touch) {
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage2_2Layer::recoverJumpBtnLocation));
}

void Stage2_2Layer::onGround1(const PropTouch&) {
    // Touching one block from any side drops its whole group. Nothing here filters repeated
    // touches, so the job can be queued several times and GroundObject::fall must accept being
    // called again.
    addCachedJob(cache_job(Stage2_2Layer::ground1Fall));
}

void Stage2_2Layer::onGround2(const PropTouch&) {
    addCachedJob(cache_job(Stage2_2Layer::ground2Fall));
}

void Stage2_2Layer::onDeadly(const PropTouch&) {
    gotoDead();
}

void Stage2_2Layer::onFakePrincess(const PropTouch&) {
    // Queued, unlike the other deadly touches, because the job also changes the scene before it
    // kills.
    addCachedJob(cache_job(Stage2_2Layer::fakePrincessInvoke));
}

void Stage2_2Layer::onTrueLove(const PropTouch&) {
    addCachedJob(cache_job(Stage2_2Layer::trueLoveInvoke));
}

// --- timers and jobs ---------------------------------------------------------------------------

void Stage2_2Layer::showMissile1(float) {
    // Starts at x 96, where the first falling ground ends, and drops from y 384.
    launchMissile(kFallingMissile, eng::Vec2(96, 384), kFallingVelocity);
}

void Stage2_2Layer::showMissile2() {
    // Starts below the floor, at y -168, and rises along the left edge of its trigger, x 192, so
    // it comes up under a hero who has just entered the column.
    launchMissile(kRisingMissile, eng::Vec2(192, -168), kRisingVelocity);
}

void Stage2_2Layer::showMissile3() {
    // Its x matches the left edge of the trigger at 288, so the missile comes down on the column
    // that was just entered.
    launchMissile(kFallingMissile, eng::Vec2(288, 384), kFallingVelocity);
}

void Stage2_2Layer::changeJumpBtnLocation() {
    // True moves the button away and false, in recoverJumpBtnLocation, puts it back. Without a pad
    // there is nothing to move.
    if (DPadLayer* dpad = getDPadLayer()) dpad->moveJumpBtnLocation(true);
}

void Stage2_2Layer::recoverJumpBtnLocation() {
    if (DPadLayer* dpad = getDPadLayer()) dpad->moveJumpBtnLocation(false);
}

void Stage2_2Layer::fall(GameObjectArray* blocks) {
    if (!blocks) return;
    // The cast holds because addFallingGround puts nothing but GroundObjects into these arrays.
    // The loop walks the array itself, so fall must not add or remove entries.
    for (GameObject* block : *blocks) static_cast<GroundObject*>(block)->fall();
}

void Stage2_2Layer::ground1Fall() {
    fall(groundShouldFallArray1_);
}

void Stage2_2Layer::ground2Fall() {
    fall(groundShouldFallArray2_);
}

void Stage2_2Layer::fakePrincessInvoke() {
    if (GameObject* gotcha = GameObject::create()) {
        gotcha->initWithFile(LocalizeManager::makeResourceFileName(kGotchaImage));
        gotcha->setLeftBottomPostion(eng::Vec2(1560, 288));
        addChild(gotcha, kPropZOrder);
    }
    // Changes the picture of the existing sprite, so the princess turns into the slime on the
    // spot. The dump's princess field shows the new name.
    if (fakePrincess_) fakePrincess_->initWithFile("Slime_2.png");
    gotoDead();
}

void Stage2_2Layer::trueLoveInvoke() {
    // Every run adds a fresh row of five deadly saws on the sign, and trueLoveRows_ counts the
    // runs.
    addSawRow("Saw2_24x12_bottom.png", kSignSawsCorner, kSawsOnSign, false);
    ++trueLoveRows_;
}

// --- the runner's view -----------------------------------------------------------------------

void Stage2_2Layer::addDumpFields(eng::TraceFields& fields) const {
    // Counts the blocks whose body has become dynamic, so the result runs from 0 up to 4 for the
    // first ground or 20 for the second. A null array gives 0.
    const auto falling = [](const GameObjectArray* blocks) {
        long long count = 0;
        if (blocks) {
            for (const GameObject* block : *blocks) {
                const b2Body* body = block->getBody();
                if (body && body->GetType() == b2_dynamicBody) ++count;
            }
        }
        return count;
    };
    const DPadLayer* dpad = getDPadLayer();
    const eng::Sprite* jump = dpad ? dpad->getBtnJump() : nullptr;
    // Gives -1 when there is no pad or no jump button; otherwise the height is cut to a whole
    // number, so 71.9 is written as 71.
    fields.emplace_back("jump_y", static_cast<long long>(jump ? jump->getPositionY() : -1));
    fields.emplace_back("ground1", falling(groundShouldFallArray1_));
    fields.emplace_back("ground2", falling(groundShouldFallArray2_));
    fields.emplace_back("missiles", static_cast<long long>(missilesLaunched_));
    fields.emplace_back("love_rows", static_cast<long long>(trueLoveRows_));
    fields.emplace_back("princess", fakePrincess_ ? fakePrincess_->getImageName() : std::string("none"));
    fields.emplace_back("sign", shownPicture(this, kTrueLoveImage));
    // Reads "none" until fakePrincessInvoke adds the picture. The search covers direct children of
    // the layer, so props inside a sprite batch are not looked at.
    fields.emplace_back("gotcha", shownPicture(this, kGotchaImage));
}
