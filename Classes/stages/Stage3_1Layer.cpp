/*
 * Builds the props of a stage that collapses under a running hero and reacts when he touches them.
 * The build step creates each prop, gives many of them a stage tag, and keeps pointers to those
 * that must move or be counted later. A contact is matched by prop type and tag in a rule table,
 * whose handler either acts at once or queues a job. Jobs then change bodies, add saws or start a
 * one-shot timer that drops a stretch of ground. Ground arrays and the jumping slimes are retained
 * by the layer, while the other props are held as plain pointers.
 */
#include "stages/Stage3_1Layer.h"

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/RepeatForever.h"
#include "engine/Texture.h"
#include "physics/B2Tool.h"
#include "physics/BrickObject.h"
#include "physics/ContactListener.h"
#include "physics/Creature.h"
#include "physics/FloatPlatform.h"
#include "physics/GroundObject.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"
#include "physics/SlimeObject.h"
#include "physics/SlimeWithPlatformContactListener.h"
#include "physics/ThornyObject.h"
#include "physics/UnknownBrick.h"
#include "stage/DPadLayer.h"

namespace {

constexpr int kPropZOrder = 10;
constexpr int kGroundZOrder = 0;
constexpr float kBlock = 48;
constexpr float kSignFrameSeconds = 0.3f;
constexpr float kGround1FallDelay = 0.5f;
constexpr float kGround2FallDelay = 0.5f;
constexpr float kGround3FallDelay = 0.2f;
constexpr float kBrickBreakDelay = 0.4f;
constexpr float kFloat2BreakDelay = 0.2f;
constexpr int kBricks = 9;
constexpr float kBrickY = 192;
// A velocity in Box2D units, not pixels; negative x moves a slime left, against the hero's run.
const b2Vec2 kSlimeVelocity(-3, 0);
// A slime this close to the hero's right jumps at him.
constexpr float kSlimeJumpRange = 96;
constexpr int kSawPairs = 3;
constexpr float kSawStep = 24;
// 79.5 * 24 = 1908, which is 12 to the right of float4's left edge at 1896.
constexpr float kFirstSawX = 79.5f * kSawStep;
constexpr float kLowerSawBottom = 331.2f;
// The two saw rows are anchored by their facing edges: the lower edge of one at 331.2 and the
// upper edge of the other at 316.8, so 14.4 separates them.
constexpr float kUpperSawTop = 316.8f;
const char* const kBrickSound = "Audio_brick_broken.mp3";

// Whether object's picture is the file image.
bool shows(const GameObject* object, const std::string& image) {
    // Compares just the end of the path, so a folder in front of the file name does not matter.
    // The size check must come first: both sizes are unsigned, and subtracting a longer image name
    // from a shorter path would wrap round. For "Slime_2.png" (11 characters) and a path of 15,
    // the comparison starts at index 4.
    const eng::Texture* texture = object->getTexture();
    if (!texture) return false;
    const std::string& path = texture->getPath();
    return path.size() >= image.size() && path.compare(path.size() - image.size(), image.size(), image) == 0;
}

}  // namespace

Stage3_1Layer::~Stage3_1Layer() {
    // The loop takes each pointer by reference so that the field itself is cleared, not a copy.
    // The floats, slimeLast_ and firstSlime_ are absent here because the layer holds no reference
    // of its own to them.
    for (GameObjectArray*& stretch : groundShouldFall_)
        eng::assignRetained<GameObjectArray>(stretch, nullptr);
    eng::assignRetained<GameObjectArray>(slimeJumpArray_, nullptr);
}

void Stage3_1Layer::setGroundShouldFallArray1(GameObjectArray* array) {
    eng::assignRetained(groundShouldFall_[0], array);
}

void Stage3_1Layer::setGroundShouldFallArray2(GameObjectArray* array) {
    eng::assignRetained(groundShouldFall_[1], array);
}

void Stage3_1Layer::setGroundShouldFallArray3(GameObjectArray* array) {
    eng::assignRetained(groundShouldFall_[2], array);
}

void Stage3_1Layer::setSlimeJumpArray(GameObjectArray* array) {
    eng::assignRetained(slimeJumpArray_, array);
}

// --- building --------------------------------------------------------------------------------

void Stage3_1Layer::initPlayer() {
    PlatformStageLayer::initPlayer();
    // Has to follow the base call, which is where the hero is expected to come from; with no hero
    // the direction is simply not set.
    if (Player* hero = getPlayer()) hero->setDirection(kDirectionRight);
}

void Stage3_1Layer::initListener() {
    PlatformStageLayer::initListener();
    if (ContactListener* listener = getContactListener())
        listener->addListener(SlimeWithPlatformContactListener::create());
}

// Each stretch goes straight into its setter, because the array has to outlive this call: a timer
// walks it much later. The stretches cover x 576 to 1104, 1248 to 1824 and 2640 to 2784, the last
// ending just before the lady at 2808.
void Stage3_1Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    addGreetingSign();
    addFirstSlime();
    addHiddenBrick();
    setGroundShouldFallArray1(addGroundStretch(576, 11, kGround1Tag));
    addCrumblingBricks();
    addClouds();
    setGroundShouldFallArray2(addGroundStretch(1248, 12, kGround2Tag));
    addFloats();
    addSlimeTrigger();
    addSlimes();
    setGroundShouldFallArray3(addGroundStretch(2640, 3, kGround3Tag));
}

void Stage3_1Layer::addGreetingSign() {
    GameObject* sign = GameObject::create();
    if (!sign) return;
    sign->initWithFile(LocalizeManager::makeResourceFileName("Stage3_1_hello1.png"));
    sign->setLeftBottomPostion(eng::Vec2(120, 288));
    addChild(sign, kPropZOrder);
    eng::Animation* animation = eng::Animation::create(kSignFrameSeconds);
    // Both names go through LocalizeManager, as the first picture did. The two frames alternate
    // for as long as the sign runs the action.
    for (const char* frame : {"Stage3_1_hello1.png", "Stage3_1_hello2.png"})
        animation->addSpriteFrameWithFileName(LocalizeManager::makeResourceFileName(frame));
    sign->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
}

// Positions count in half blocks of 24: (12, 4) lands at (288, 96), level with the top of two rows
// of 48. Returns null when the slime cannot be created, so callers must check before using it.
GameObject* Stage3_1Layer::makeSlime(int x, int y) {
    SlimeObject* slime = SlimeObject::create();
    if (!slime) return nullptr;
    slime->initWithFile("Slime_1.png");
    slime->setLeftBottomPostion(eng::Vec2(24.0f * float(x), 24.0f * float(y)));
    slime->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    // The walking speed is set once and not renewed each frame, so friction with the ground would
    // wear it down.
    slime->setFriction(0);
    addChild(slime);
    getPropsArray()->addObject(slime);
    return slime;
}

void Stage3_1Layer::addFirstSlime() {
    // A slime like the others, but sliding toward the hero from the start.
    firstSlime_ = makeSlime(12, 4);
    // This slime stays out of slimeJumpArray_, so update() never makes it jump and the trigger's
    // job does not set its speed again.
    if (firstSlime_ && firstSlime_->getBody()) firstSlime_->getBody()->SetLinearVelocity(kSlimeVelocity);
}

void Stage3_1Layer::addHiddenBrick() {
    UnknownBrick* brick = UnknownBrick::create();
    if (!brick) return;
    brick->setLeftBottomPostion(eng::Vec2(432, 192));
    brick->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
    brick->setVisible(false);
    addChild(brick, kPropZOrder);
}

// A block that cannot be created is skipped, so the array may hold fewer than columns * 2 entries.
// With x = 576 and 11 columns there are up to 22 blocks, the last column starting at 576 + 48 * 10
// = 1056. The same blocks also go into the props array, while the stretch's own array lets them
// all be dropped together.
GameObjectArray* Stage3_1Layer::addGroundStretch(float x, int columns, int tag) {
    GameObjectArray* stretch = GameObjectArray::create(size_t(columns) * 2);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < 2; ++row) {
            GroundObject* ground = GroundObject::create();
            if (!ground) continue;
            ground->setLeftBottomPostion(eng::Vec2(x + kBlock * float(column), kBlock * float(row)));
            ground->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
            setStageTag(ground, tag);
            addChild(ground, kGroundZOrder);
            getPropsArray()->addObject(ground);
            stretch->addObject(ground);
        }
    }
    return stretch;
}

void Stage3_1Layer::addCrumblingBricks() {
    for (int i = 0; i < kBricks; ++i) {
        BrickObject* brick = BrickObject::create();
        if (!brick) continue;
        // Nine bricks side by side, from 720 to a last left edge of 720 + 48 * 8 = 1104.
        brick->setLeftBottomPostion(eng::Vec2(720 + kBlock * float(i), kBrickY));
        brick->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
        // Only the first brick to go is heard, and the stage plays that itself.
        brick->setBreakSound(false);
        setStageTag(brick, kBrickTag);
        addChild(brick, kGroundZOrder);
        getPropsArray()->addObject(brick);
        bricks_.push_back(brick);
    }
    // Loaded during the build so that the first touch in onBrick() need not wait for the file.
    AudioManager::getSharedInstance()->preloadEffect(kBrickSound);
}

void Stage3_1Layer::addClouds() {
    for (float x : {840.0f, 1176.0f}) {
        ThornyObject* cloud = ThornyObject::create();
        if (!cloud) continue;
        cloud->initWithFile("Cloud_normal.png");
        cloud->setLeftBottomPostion(eng::Vec2(x, 384));
        cloud->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        // A Box2D sensor reports that contact began but pushes nothing away, so the hero is not
        // stopped by a cloud and onCloud() still runs.
        cloud->setSensor(true);
        setStageTag(cloud, kCloudTag);
        addChild(cloud, kGroundZOrder);
        clouds_.push_back(cloud);
    }
}

// Returns null on failure. The result may be stored unchecked, since the float jobs and the dump
// test the pointer before using it.
GameObject* Stage3_1Layer::addFloat(eng::Vec2 corner, int tag, bool inProps) {
    FloatPlatform* platform = FloatPlatform::create();
    if (!platform) return nullptr;
    platform->setLeftBottomPostion(corner);
    platform->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    setStageTag(platform, tag);
    addChild(platform, kPropZOrder);
    if (inProps) getPropsArray()->addObject(platform);
    return platform;
}

void Stage3_1Layer::addFloats() {
    setFloat1(addFloat(eng::Vec2(1464, 192), kFloat1Tag, true));
    setFloat2(addFloat(eng::Vec2(1608, 288), kFloat2Tag, true));
    setFloat3(addFloat(eng::Vec2(1752, 192), kFloat3Tag, true));
    // The result is dropped because float4Touch() places its saws from constants and never needs
    // the platform. This one neither falls nor breaks here, and it is kept out of the props array.
    addFloat(eng::Vec2(1896, 312), kFloat4Tag, false);
}

void Stage3_1Layer::addSlimeTrigger() {
    SensorObject* trigger = SensorObject::create();
    if (!trigger) return;
    // Covers x 1920 to 1968 and y 96 to 480, so a hero in mid-jump meets it as well as one on the
    // ground.
    trigger->createBox2dObjectWithLeftBottomRect(getWorld(), eng::Rect(1920, 96, 48, 384));
    setStageTag(trigger, kSlimeTriggerTag);
    addChild(trigger, kGroundZOrder);
}

void Stage3_1Layer::addSlimes() {
    GameObjectArray* jumpers = GameObjectArray::create(3);
    // Left edges at 2304, 2400 and 2496, with the last slime at 2592. That one is kept apart from
    // the array because membership in the array is what makes a slime jump.
    for (int x : {96, 100, 104}) {
        if (GameObject* slime = makeSlime(x, 4)) jumpers->addObject(slime);
    }
    setSlimeJumpArray(jumpers);
    setSlimeLast(makeSlime(108, 4));
}

void Stage3_1Layer::addDumpFields(eng::TraceFields& fields) const {
    if (Player* hero = getPlayer())
        fields.emplace_back("direction", static_cast<long long>(hero->getDirection()));
    if (const DPadLayer* dpad = getDPadLayer()) {
        // Each comparison adds 0 or 1, so the field reads 2 with both arrows present and 0 with
        // none.
        fields.emplace_back("arrows", static_cast<long long>((dpad->getBtnLeft() != nullptr) +
                                                             (dpad->getBtnRight() != nullptr)));
    }
    static const char* const kNames[kStretches] = {"falling1", "falling2", "falling3"};
    for (int i = 0; i < kStretches; ++i) {
        long long falling = 0;
        if (groundShouldFall_[i]) {
            for (GameObject* block : *groundShouldFall_[i]) {
                // A block counts as falling once its body is dynamic; a block without a body is
                // not counted.
                if (block->getBody() && block->getBody()->GetType() == b2_dynamicBody) ++falling;
            }
        }
        fields.emplace_back(kNames[i], falling);
    }
    long long bricksLeft = 0;
    for (const GameObject* brick : bricks_) bricksLeft += !brick->isDestroyed();
    fields.emplace_back("bricks", bricksLeft);
    // Yields 1 only if the platform exists, is not destroyed and still has a static body. A drop
    // therefore shows as 0 as soon as the body turns dynamic, before the platform has moved far.
    auto inPlace = [](const GameObject* platform) {
        return static_cast<long long>(platform && !platform->isDestroyed() && platform->getBody() &&
                                      platform->getBody()->GetType() == b2_staticBody);
    };
    fields.emplace_back("float1", inPlace(float1_));
    fields.emplace_back("float2", inPlace(float2_));
    fields.emplace_back("float3", inPlace(float3_));
    fields.emplace_back("saws", static_cast<long long>(saws_));
    // Either of the first two entries may be null if its slime could not be created, hence the
    // test inside the loop.
    std::vector<const GameObject*> slimes{firstSlime_, slimeLast_};
    if (slimeJumpArray_) slimes.insert(slimes.end(), slimeJumpArray_->begin(), slimeJumpArray_->end());
    long long walking = 0;
    long long angry = 0;
    for (const GameObject* slime : slimes) {
        if (!slime) continue;
        // The first slime moves left from the start, so counting it would hide whether the trigger
        // has fired. It still counts among the angry ones below.
        if (slime != firstSlime_ && slime->getBody() && slime->getBody()->GetLinearVelocity().x < 0)
            ++walking;
        angry += shows(slime, "Slime_2.png");
    }
    fields.emplace_back("slimes_walking", walking);
    long long jumping = 0;
    if (slimeJumpArray_) {
        for (const GameObject* slime : *slimeJumpArray_) {
            const auto* creature = dynamic_cast<const Creature*>(slime);
            jumping += creature && creature->getAirState() != 0;
        }
    }
    fields.emplace_back("slimes_jumping", jumping);
    fields.emplace_back("slimes_angry", angry);
    long long badClouds = 0;
    for (const GameObject* cloud : clouds_) badClouds += shows(cloud, "Cloud_bad.png");
    fields.emplace_back("clouds_bad", badClouds);
}

// --- the frame ---------------------------------------------------------------------------------

void Stage3_1Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    Player* hero = getPlayer();
    if (!hero || !slimeJumpArray_) return;
    for (GameObject* slime : *slimeJumpArray_) {
        // Only slimes ahead of the hero qualify, so one he has passed stops being asked. Both
        // bounds are strict: a gap of 95 jumps, while 96 or 0 does not. The call repeats on each
        // frame in range, whether or not the slime has begun walking.
        const float dx = slime->getPositionX() - hero->getPositionX();
        auto* creature = dynamic_cast<Creature*>(slime);
        if (creature && dx > 0 && dx < kSlimeJumpRange) creature->jump();
    }
}

// --- contacts --------------------------------------------------------------------------------

void Stage3_1Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // Slimes are given no stage tag when built, so their row spans tags 0 to kLastStageTag; each
    // other row names a single tag twice. A new tagged prop needs both its tag set at build time
    // and a row here.
    static const Rule kRules[] = {
        {GameObject::kTypeSensor, kSlimeTriggerTag, kSlimeTriggerTag, &Stage3_1Layer::onSlimeTrigger},
        {GameObject::kTypeGround, kGround1Tag, kGround1Tag, &Stage3_1Layer::onGround1},
        {GameObject::kTypeGround, kGround2Tag, kGround2Tag, &Stage3_1Layer::onGround2},
        {GameObject::kTypeGround, kGround3Tag, kGround3Tag, &Stage3_1Layer::onGround3},
        {GameObject::kTypeBrick, kBrickTag, kBrickTag, &Stage3_1Layer::onBrick},
        {GameObject::kTypeThorny, kCloudTag, kCloudTag, &Stage3_1Layer::onCloud},
        {GameObject::kTypeSlime, 0, kLastStageTag, &Stage3_1Layer::onSlime},
        {GameObject::kTypeFloatPlatform, kFloat1Tag, kFloat1Tag, &Stage3_1Layer::onFloat1},
        {GameObject::kTypeFloatPlatform, kFloat2Tag, kFloat2Tag, &Stage3_1Layer::onFloat2},
        {GameObject::kTypeFloatPlatform, kFloat3Tag, kFloat3Tag, &Stage3_1Layer::onFloat3},
        {GameObject::kTypeFloatPlatform, kFloat4Tag, kFloat4Tag, &Stage3_1Layer::onFloat4},
    };
    // The stage's own reaction runs before the base class handles the same contact.
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage3_1Layer::PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                                    b2Vec2 normal) {
    // Box2D disables a contact for the current step alone, so this must be repeated on each
    // pre-solve. The begin-contact callback has already run by then, which is why onSlime() still
    // kills.
    if (GameObject::typeOf(prop) == GameObject::kTypeSlime) contact->SetEnabled(false);
    PlatformStageLayer::PlayerWithPropsPreSolveCallback(player, prop, contact, normal);
}

void Stage3_1Layer::onSlimeTrigger(const PropTouch& touch) {
    // A prop already marked as triggered queues nothing more.
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage3_1Layer::move4Slimes));
}

// The direction of the touch is not tested, unlike for the floats, so brushing a block's side also
// starts the fall. One touched block is enough to bring down the whole stretch.
void Stage3_1Layer::onGround1(const PropTouch&) {
    addCachedJob(cache_job(Stage3_1Layer::ground1FallInDelay));
}

void Stage3_1Layer::onGround2(const PropTouch&) {
    addCachedJob(cache_job(Stage3_1Layer::ground2FallInDelay));
}

void Stage3_1Layer::onGround3(const PropTouch&) {
    addCachedJob(cache_job(Stage3_1Layer::ground3FallInDelay));
}

void Stage3_1Layer::onBrick(const PropTouch& touch) {
    // The flag belongs to the layer rather than to a brick, so running along the row plays the
    // sound once, while each touched brick still breaks on its own after 0.4 s.
    if (!brickSoundPlayed_) AudioManager::getSharedInstance()->playEffect(kBrickSound);
    brickSoundPlayed_ = true;
    Player* hero = getPlayer();
    touch.prop->broken(getPropsArray(), hero ? hero->getObjectOnFoot() : nullptr, kBrickBreakDelay);
}

void Stage3_1Layer::onCloud(const PropTouch& touch) {
    // The dump recognises a touched cloud by this file name, so the two must change together; the
    // same holds for the slime's picture below.
    touch.prop->initWithFile("Cloud_bad.png");
    gotoDead();
}

void Stage3_1Layer::onSlime(const PropTouch& touch) {
    gotoDead();
    touch.prop->initWithFile("Slime_2.png");
}

void Stage3_1Layer::onFloat1(const PropTouch& touch) {
    // A negative y is a landing from above: (0, -1) queues the job, while (0, 1) from below or (1,
    // 0) from the side does nothing. The drop is queued because Box2D does not allow a body's type
    // to change while the world is stepping, which is when contacts are reported.
    if (touch.normal.y < 0) addCachedJob(cache_job(Stage3_1Layer::float1Touch));
}

void Stage3_1Layer::onFloat2(const PropTouch& touch) {
    if (touch.normal.y < 0) addCachedJob(cache_job(Stage3_1Layer::float2Touch));
}

void Stage3_1Layer::onFloat3(const PropTouch& touch) {
    if (touch.normal.y < 0) addCachedJob(cache_job(Stage3_1Layer::float3Touch));
}

void Stage3_1Layer::onFloat4(const PropTouch& touch) {
    // Accepts either sign, so landing on float4 and hitting it from below both bring out the saws;
    // a purely sideways normal such as (1, 0) does not.
    if (touch.normal.y != 0) addCachedJob(cache_job(Stage3_1Layer::float4Touch));
}

// --- jobs and timers ----------------------------------------------------------------------------

void Stage3_1Layer::ground1FallInDelay() {
    // The path to a fall is touch, queued job, timer, then dropStretch(). This step only starts
    // the timer, so the hero has half a second to run on.
    scheduleOnce(schedule_selector(Stage3_1Layer::ground1FallInner), kGround1FallDelay);
}

void Stage3_1Layer::ground2FallInDelay() {
    scheduleOnce(schedule_selector(Stage3_1Layer::ground2FallInner), kGround2FallDelay);
}

void Stage3_1Layer::ground3FallInDelay() {
    scheduleOnce(schedule_selector(Stage3_1Layer::ground3FallInner), kGround3FallDelay);
}

void Stage3_1Layer::ground1FallInner(float) {
    dropStretch(0);
}

void Stage3_1Layer::ground2FallInner(float) {
    dropStretch(1);
}

void Stage3_1Layer::ground3FallInner(float) {
    dropStretch(2);
}

// The index is 0 to 2 and is not checked. A stretch that was never set is ignored, and all the
// blocks of a stretch are told to fall in the same call.
void Stage3_1Layer::dropStretch(int index) {
    if (!groundShouldFall_[index]) return;
    for (GameObject* block : *groundShouldFall_[index]) {
        if (auto* ground = dynamic_cast<GroundObject*>(block)) ground->fall();
    }
}

void Stage3_1Layer::dropFloat(GameObject* platform) {
    if (platform && platform->getBody()) B2Tool::makeDynamic(platform->getBody());
}

void Stage3_1Layer::float1Touch() {
    dropFloat(float1_);
}

// Unlike its neighbours this float crumbles like a brick, 0.2 s after the landing, instead of
// dropping whole.
void Stage3_1Layer::float2Touch() {
    if (!float2_) return;
    Player* hero = getPlayer();
    float2_->broken(getPropsArray(), hero ? hero->getObjectOnFoot() : nullptr, kFloat2BreakDelay);
}

void Stage3_1Layer::float3Touch() {
    dropFloat(float3_);
}

void Stage3_1Layer::float4Touch() {
    for (int i = 0; i < kSawPairs; ++i) {
        // The pairs stand at x 1908, 1932 and 1956, giving up to six saws for one run of the job.
        const float x = kFirstSawX + kSawStep * float(i);
        addSaw("Saw2_24x12_bottom.png", eng::Vec2(x, kLowerSawBottom), false);
        addSaw("Saw2_24x12_top.png", eng::Vec2(x, kUpperSawTop), true);
    }
    // The saws are pictures without bodies and cannot touch the hero, so his death has to be asked
    // for here.
    gotoDead();
}

void Stage3_1Layer::addSaw(const char* image, eng::Vec2 corner, bool byTop) {
    GameObject* saw = GameObject::create();
    if (!saw) return;
    saw->initWithFile(image);
    // The corner means the top left or the bottom left of the picture, so each row lines up on its
    // fixed edge whatever the height of its image.
    if (byTop)
        saw->setLeftTopPostion(corner);
    else
        saw->setLeftBottomPostion(corner);
    addChild(saw, kPropZOrder);
    ++saws_;
}

void Stage3_1Layer::move4Slimes() {
    // Works on a copy, so the fourth slime can join the list without entering slimeJumpArray_,
    // where update() would make it jump too.
    std::vector<GameObject*> slimes;
    if (slimeJumpArray_) slimes.assign(slimeJumpArray_->begin(), slimeJumpArray_->end());
    slimes.push_back(slimeLast_);
    for (GameObject* slime : slimes) {
        if (!slime || !slime->getBody()) continue;
        slime->getBody()->SetLinearVelocity(kSlimeVelocity);
        // A slime that has stood still since the build may have been put to sleep, and Box2D does
        // not move a sleeping body.
        slime->getBody()->SetAwake(true);
    }
}
