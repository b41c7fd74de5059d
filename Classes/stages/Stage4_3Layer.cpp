/*
 * Runs a flight through a Box2D world with zero gravity. The world has to exist first, because
 * both the player and the props create their bodies in it. Touches arrive as begin-contacts: bare
 * map tiles are judged by where they lie, while props go through a table of type and tag.
 * Reactions that add a slime or start the shooting are queued as cached jobs instead of running
 * inside the contact callback. Rock that gives way is handled again in pre-solve, with one flag
 * per region so that its sound plays once.
 */
#include "stages/Stage4_3Layer.h"

#include <string>

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TMXTiledMap.h"
#include "engine/Trace.h"
#include "physics/DiagAircraftPlayer.h"
#include "physics/SensorObject.h"
#include "physics/ThornyObject.h"
#include "stage/DPadLayer.h"

namespace {

// The contact code tells props apart by these tags. All slimes share one, so the touch rule and
// the shot callback treat them alike; the two lines, the trigger and the gun have one each.
enum StageTag {
    kSwitchUpTag = 0,
    kSlimeTag = 1,
    kSwitchDownTag = 2,
    kHiddenSlimeTriggerTag = 3,
    kGunTag = 4,
};

const char* const kSlimeImage = "Slime_1.png";
const char* const kSadSlimeImage = "Slime_2.png";
const char* const kBreakSound = "Audio_brick_broken.mp3";

// The aircraft is drawn in front of the props, as both are children of the layer.
constexpr int kPropZOrder = 10;
constexpr int kAircraftZOrder = 20;
// The aircraft's box is this much narrower than its picture: its wings may graze the rock.
constexpr float kAircraftBodyInset = 40;
constexpr float kShotSpeed = 15;  // m/s on each axis
constexpr float kFireInterval = 1.0f;
// Above the top of the screen the aircraft is lost.
constexpr float kCeiling = 480;

// Rock that gives way, by the tile's lower-left corner, borders included.
const eng::Rect kFakeBlockRegion(960, 168, 144, 120);
// The two bomb regions overlap: the first spans x 1464 to 1584, the second 1560 to 1656, at the
// same heights.
const eng::Rect kBombRegion1(1464, 360, 120, 96);
const eng::Rect kBombRegion2(1560, 360, 96, 96);
// The centre of kFakeBlockRegion: 960 + 144 / 2 = 1032 and 168 + 120 / 2 = 228. Move the two
// together, or the patch no longer lies over the rock that lets the aircraft through.
const eng::Vec2 kBlankCoverCentre(1032, 228);

const eng::Rect kSwitchUpLine(240, 0, 24, 480);
const eng::Rect kSwitchDownLine(576, 0, 24, 480);
// Starts at y 288, the top edge of the fake block region (168 + 120), so it hangs above the block
// instead of crossing it.
const eng::Rect kHiddenSlimeTrigger(984, 288, 24, 480);
const eng::Vec2 kSlimeA(528, 300);
const eng::Vec2 kSlimeB(1056, 84);
// Inside the fake block region, which spans x 960 to 1104 and y 168 to 288.
const eng::Vec2 kHiddenSlime(1056, 252);
const eng::Vec2 kGunCorner(1308, 84);
constexpr float kSlimeColumnX = 1548;
const float kSlimeColumnY[] = {48, 96, 144, 192, 240, 288};

// All four borders count as inside. For the fake block a tile at (1104, 288) still gives way,
// while one at (1105, 288) does not.
bool liesIn(const eng::Rect& region, const eng::Vec2& p) {
    return region.getMinX() <= p.x && p.x <= region.getMaxX() && region.getMinY() <= p.y &&
           p.y <= region.getMaxY();
}

}  // namespace

// --- building --------------------------------------------------------------------------------

void Stage4_3Layer::initWorld() {
    // The base goes first, since the next line needs the world to be there.
    PlatformStageLayer::initWorld();
    getWorld()->SetGravity(b2Vec2(0, 0));
}

// On failure no player is set, which is why the frame, the win and the shot each check for a
// missing aircraft.
void Stage4_3Layer::initPlayer() {
    DiagAircraftPlayer* aircraft = DiagAircraftPlayer::create();
    if (!aircraft) {
        ENG_LOG_ERROR("stage 4-3: the aircraft cannot be made");
        return;
    }
    setPlayer(aircraft);
    aircraft->setLeftBottomPostion(getPlayerInitLeftBottomPostion());
    const eng::Size size = aircraft->getBoundingBox().size;
    aircraft->createBox2dObjectWithPolyShape(getWorld(), size.width - kAircraftBodyInset, size.height);
    aircraft->setChipArray(getPropsArray());
    aircraft->refreshSpeedAndHead();
    addChild(aircraft, kAircraftZOrder);
}

void Stage4_3Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    AudioManager* audio = AudioManager::getSharedInstance();
    for (const char* sound : {"Audio_gear.mp3", "Audio_spring.mp3", kBreakSound}) audio->preloadEffect(sound);

    if (GameObject* hello = GameObject::create()) {
        hello->initWithFile(LocalizeManager::makeResourceFileName("Stage4_3_hello.png"));
        hello->setLeftBottomPostion(eng::Vec2(156, 336));
        // The sign hangs on the tile map and not on the layer, so its corner is in map
        // coordinates.
        getTileMap()->addChild(hello, 0);
    }
    addSensor(kSwitchUpLine, kSwitchUpTag, 0);
    addSlime(kSlimeA);
    addSensor(kSwitchDownLine, kSwitchDownTag, 0);
    addSlime(kSlimeB);
    addSensor(kHiddenSlimeTrigger, kHiddenSlimeTriggerTag, kPropZOrder);
    // These slimes become dynamic bodies, yet they do not drop out of the column because the world
    // has no gravity.
    for (float y : kSlimeColumnY) {
        GameObject* slime = addSlime(eng::Vec2(kSlimeColumnX, y));
        // Shots only meet moving bodies: the column is the one thing they can hit.
        if (slime && slime->getBody()) slime->getBody()->SetType(b2_dynamicBody);
    }
    if (SensorObject* gun = SensorObject::create()) {
        gun->initWithFile("Stage2_1_gun.png");
        gun->setLeftBottomPostion(kGunCorner);
        gun->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        setStageTag(gun, kGunTag);
        addChild(gun, kPropZOrder);
        setGun(gun);
    }
}

// Returns null when the slime cannot be made; the column loop checks this before it touches the
// body.
GameObject* Stage4_3Layer::addSlime(eng::Vec2 corner) {
    ThornyObject* slime = ThornyObject::create();
    if (!slime) return nullptr;
    slime->initWithFile(kSlimeImage);
    slime->setLeftBottomPostion(corner);
    slime->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    slime->setSensor(false);
    setStageTag(slime, kSlimeTag);
    addChild(slime, kPropZOrder);
    return slime;
}

// --- the frame and the end of a life ----------------------------------------------------------

void Stage4_3Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    Player* aircraft = getPlayer();
    // Only the upper edge is tested here; lower down it is contact with rock or slimes that kills.
    if (aircraft && aircraft->getPositionY() > kCeiling) gotoDead();
}

void Stage4_3Layer::gotoWin() {
    PlatformStageLayer::gotoWin();
    Player* aircraft = getPlayer();
    // With gravity off, no pull sets the aircraft moving again once its velocity is zero.
    if (aircraft && aircraft->getBody()) aircraft->getBody()->SetLinearVelocity(b2Vec2(0, 0));
}

// Both axes get 15 m/s, so a shot leaves at 45 degrees, at about 21 m/s along its path. A player
// that is not the diagonal aircraft fires nothing.
void Stage4_3Layer::fire() {
    auto* aircraft = dynamic_cast<DiagAircraftPlayer*>(getPlayer());
    if (!aircraft) return;
    shoot(b2Vec2(kShotSpeed, aircraft->isClimbing() ? kShotSpeed : -kShotSpeed));
}

// --- contacts --------------------------------------------------------------------------------

void Stage4_3Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // Each row ties a prop type and tag to its handler. A new kind of prop needs its tag in the
    // enum, a row here and the same tag set on the object when it is built.
    static const Rule kRules[] = {
        {GameObject::kTypeSensor, kSwitchUpTag, kSwitchUpTag, &Stage4_3Layer::onSwitchUpLine},
        {GameObject::kTypeSensor, kSwitchDownTag, kSwitchDownTag, &Stage4_3Layer::onSwitchDownLine},
        {GameObject::kTypeSensor, kHiddenSlimeTriggerTag, kHiddenSlimeTriggerTag,
         &Stage4_3Layer::onHiddenSlimeTrigger},
        {GameObject::kTypeSensor, kGunTag, kGunTag, &Stage4_3Layer::onGun},
        {GameObject::kTypeThorny, kSlimeTag, kSlimeTag, &Stage4_3Layer::onSlime},
    };
    // Map tiles are plain sprites, told apart by where they lie.
    if (GameObject::typeOf(prop) == GameObject::kTypeGround && !dynamic_cast<GameObject*>(prop)) {
        onRock(prop, contact);
    } else {
        reactToPropTouch(this, kRules, player, prop, contact, normal);
    }
    // The base rules run last for tiles and props alike, even after a handler has called gotoDead.
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

// A line already triggered is ignored, so crossing it again neither replays the sound nor moves
// the button.
void Stage4_3Layer::onSwitchUpLine(const PropTouch& touch) {
    if (touch.prop->getTriggered()) return;
    AudioManager::getSharedInstance()->playEffect("Audio_spring.mp3", false);
    if (DPadLayer* dpad = getDPadLayer()) dpad->moveJumpBtnLocation(true);
    eng::Trace::getInstance().emit("switch_button", {{"up", true}});
}

void Stage4_3Layer::onSwitchDownLine(const PropTouch& touch) {
    if (touch.prop->getTriggered()) return;
    AudioManager::getSharedInstance()->playEffect("Audio_spring.mp3", false);
    if (DPadLayer* dpad = getDPadLayer()) dpad->moveJumpBtnLocation(false);
    eng::Trace::getInstance().emit("switch_button", {{"up", false}});
}

void Stage4_3Layer::onHiddenSlimeTrigger(const PropTouch& touch) {
    if (touch.prop->getTriggered()) return;
    AudioManager::getSharedInstance()->playEffect("Audio_gear.mp3", false);
    // Box2D locks its world during a step and bodies cannot be created then, so the slime is left
    // to a job.
    addCachedJob(cache_job(Stage4_3Layer::makeHiddenSlime));
}

void Stage4_3Layer::onGun(const PropTouch& touch) {
    if (touch.prop->getTriggered()) return;
    addCachedJob(cache_job(Stage4_3Layer::gunHit));
}

void Stage4_3Layer::onSlime(const PropTouch& touch) {
    touch.prop->initWithFile(kSadSlimeImage);
    eng::Trace::getInstance().emit("slime", {{"x", double(touch.prop->getBoundingBox().getMinX())},
                                             {"y", double(touch.prop->getBoundingBox().getMinY())},
                                             {"image", std::string(kSadSlimeImage)}});
    gotoDead();
}

// Bomb rock falls through both branches on purpose: it must not kill, and its crater is made in
// pre-solve. Ground outside the three regions is deadly.
void Stage4_3Layer::onRock(const eng::Sprite* tile, b2Contact* contact) {
    const eng::Vec2 corner = tile->getPosition();
    if (liesIn(kFakeBlockRegion, corner)) {
        hideBlock();
        contact->SetEnabled(false);
    } else if (!liesIn(kBombRegion1, corner) && !liesIn(kBombRegion2, corner)) {
        gotoDead();
    }
}

// Box2D enables a contact again at each update, so yielding rock has to be disabled here on every
// step, not just on the first touch. That is why SetEnabled stands outside the breakOnce check;
// behind it, the rock would turn solid one step later.
void Stage4_3Layer::PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                                    b2Vec2 normal) {
    if (GameObject::typeOf(prop) == GameObject::kTypeGround) {
        const eng::Vec2 corner = prop->getPosition();
        if (liesIn(kFakeBlockRegion, corner)) {
            contact->SetEnabled(false);
            if (breakOnce(blockHidden_)) hideBlock();
        } else if (liesIn(kBombRegion1, corner) || liesIn(kBombRegion2, corner)) {
            contact->SetEnabled(false);
            // Region 1 first: a tile on both borders counts for it.
            bool& crater = liesIn(kBombRegion1, corner) ? firstCraterMade_ : secondCraterMade_;
            // Only the first tile met in each region leaves a crater, centred on that tile's
            // corner. A corner at (1570, 400) lies in both regions and uses up the first flag; one
            // at (1600, 400) uses the second.
            if (breakOnce(crater)) putBomb(corner);
        }
    }
    PlatformStageLayer::PlayerWithPropsPreSolveCallback(player, prop, contact, normal);
}

// Sets the caller's own flag through the reference and returns true just once per flag, so callers
// can hang one-time effects on the result.
bool Stage4_3Layer::breakOnce(bool& flag) {
    if (flag) return false;
    flag = true;
    AudioManager::getSharedInstance()->playEffect(kBreakSound, false);
    return true;
}

// The shot is destroyed whatever it met, before the prop is looked at. A slime that is hit only
// changes its picture: it keeps its tag, so touching it still kills.
void Stage4_3Layer::BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop, b2Contact*,
                                                        b2Vec2) {
    bullet->destroy(nullptr, 0);
    if (stageTagOf(prop) != kSlimeTag) return;
    prop->initWithFile(kSadSlimeImage);
    eng::Trace::getInstance().emit(
        "hit", {{"prop", std::string("slime")}, {"y", double(prop->getBoundingBox().getMinY())}});
}

// Left empty so that the base handling does not run for shots.
void Stage4_3Layer::BulletWithPropsPreSolveCallback(GameObject*, eng::Sprite*, b2Contact*, b2Vec2) {}

// --- jobs and pictures -------------------------------------------------------------------------

void Stage4_3Layer::makeHiddenSlime() {
    addSlime(kHiddenSlime);
    eng::Trace::getInstance().emit("hidden_slime");
}

void Stage4_3Layer::gunHit() {
    // Two begin-contacts in one step queue this twice; the gun is taken once.
    if (!gun_ || !gun_->isVisible()) return;
    AudioManager::getSharedInstance()->playEffect("Audio_gold.mp3", false);
    // Hiding the gun is also what marks it as taken: the check above and gun_shown in the dump
    // both read its visibility. The object itself stays, so gun_ remains usable.
    gun_->setVisible(false);
    fire();
    schedule(schedule_selector(Stage4_3Layer::autoFire), kFireInterval);
}

// Spent shots are cleared once per tick, just before the next one is added.
void Stage4_3Layer::autoFire(float) {
    dropSpentBullets();
    fire();
}

// Only a picture is laid over the tiles. They stay in the map and keep making contacts, so
// pre-solve still has to let the aircraft through.
void Stage4_3Layer::hideBlock() {
    eng::Sprite* cover = eng::Sprite::create("Stage4_3_blank.png");
    if (!cover) return;
    cover->setPosition(kBlankCoverCentre);
    getTileMap()->addChild(cover, kPropZOrder);
    eng::Trace::getInstance().emit("cover");
}

void Stage4_3Layer::putBomb(eng::Vec2 point) {
    eng::Sprite* crater = eng::Sprite::create("Stage4_3_bomb.png");
    // The region's flag is already set by now, so a picture that fails to load is not tried again.
    if (!crater) return;
    crater->setPosition(point);
    getTileMap()->addChild(crater, kPropZOrder);
    eng::Trace::getInstance().emit("crater", {{"x", double(point.x)}, {"y", double(point.y)}});
}

void Stage4_3Layer::addDumpFields(eng::TraceFields& fields) const {
    const auto* aircraft = dynamic_cast<const DiagAircraftPlayer*>(getPlayer());
    fields.emplace_back("climbing", aircraft && aircraft->isClimbing());
    fields.emplace_back("block_hidden", blockHidden_);
    // The two flags add up as numbers: none made gives 0, both give 2.
    fields.emplace_back("craters", static_cast<long long>(firstCraterMade_) + secondCraterMade_);
    long long shots = 0;
    for (const GameObject* object : *getPropsArray()) shots += object->getType() == GameObject::kTypeBullet;
    fields.emplace_back("shots", shots);
    const DPadLayer* dpad = getDPadLayer();
    const eng::Sprite* button = dpad ? dpad->getBtnJump() : nullptr;
    // -1 stands for a missing pad or button.
    fields.emplace_back("button_y", double(button ? button->getPositionY() : -1));
    fields.emplace_back("gun_shown", gun_ && gun_->isVisible());
    // Asks the scheduler itself, so there is no separate flag to keep in step with gunHit.
    fields.emplace_back("autofire", isScheduled(schedule_selector(Stage4_3Layer::autoFire)));
}
