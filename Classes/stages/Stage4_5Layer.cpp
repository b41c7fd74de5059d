/*
 * Runs a single-screen shooting stage in which the aircraft must clear a pyramid of slimes before
 * a countdown runs out. Shots and taps both end in killSlime, whose counter drives the label and,
 * at zero, queues the huge slime and starts the delayed win check. Contact callbacks leave the
 * creation of new bodies to cached jobs. A timeout, a tap on the middle column, the missile and
 * the huge slime all end in gotoDead, and the game-over state then blocks further taps, kills and
 * the win.
 */
#include "stages/Stage4_5Layer.h"

#include <string>

#include "app/AudioManager.h"
#include "engine/Director.h"
#include "engine/Trace.h"
#include "physics/AircraftPlayer.h"
#include "physics/BulletObject.h"
#include "physics/MonsterObject.h"
#include "stages/SlimePyramidSet.h"

namespace {

const char* const kMissileSound = "Audio_missile.mp3";
const char* const kThornImage = "Slime_thorn.png";
constexpr int kFallingZOrder = 20;
constexpr float kCountdownInterval = 1.0f;
constexpr float kWinDelay = 3.0f;
// 360 points per second.
const b2Vec2 kFallVelocity(0, -15);
const eng::Vec2 kMissileCorner(696, 288);

}  // namespace

Stage4_5Layer::~Stage4_5Layer() {
    // The array is the one member retained here, so it is the one released.
    if (slimeArray_) slimeArray_->release();
}

void Stage4_5Layer::setSlimeArray(GameObjectArray* slimes) {
    // Retaining first keeps the array alive when the same one is set again.
    if (slimes) slimes->retain();
    if (slimeArray_) slimeArray_->release();
    slimeArray_ = slimes;
}

// --- building --------------------------------------------------------------------------------

void Stage4_5Layer::initWorld() {
    // The base must run first, as it provides the world used on the next line. Without gravity,
    // falling objects keep the constant speed they are given.
    PlatformStageLayer::initWorld();
    getWorld()->SetGravity(b2Vec2(0, 0));
}

void Stage4_5Layer::initPlayer() {
    AircraftPlayer* aircraft =
        SlimePyramidSet::makeAircraft(getWorld(), getPropsArray(), getPlayerInitLeftBottomPostion());
    if (!aircraft) return;
    setPlayer(aircraft);
    addChild(aircraft, kPlayerZOrder);
}

void Stage4_5Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    setSlimeArray(SlimePyramidSet::placeSlimes(this, getPropsArray(), kMiddleSlimeTag));
    SlimePyramidSet::placePanels(this);
    // Both counters start from the members' initial values, 25 slimes and 8 seconds.
    setPromptLabel1(SlimePyramidSet::makeCounter(this, slimesLeft_, eng::Vec2(75, 180)));
    setClock(SlimePyramidSet::makeClock(this, "Stage1_3_clock_normal.png", kClockTag));
    setPromptLabel2(SlimePyramidSet::makeCounter(this, secondsLeft_, eng::Vec2(722, 260)));
    schedule(schedule_selector(Stage4_5Layer::timeCountInSchedule), kCountdownInterval);
    setTouchEnabled(true);
}

// --- the countdown and the counters ----------------------------------------------------------

void Stage4_5Layer::timeCountInSchedule(float) {
    // The first tick comes one interval after scheduling, so 8 falls to 0 on the eighth tick,
    // about 8 s into the stage.
    --secondsLeft_;
    refreshTimeLabel(secondsLeft_);
    if (secondsLeft_ <= 0) unschedule(schedule_selector(Stage4_5Layer::timeCountInSchedule));
}

void Stage4_5Layer::refreshTimeLabel(int seconds) {
    SlimePyramidSet::showCount(promptLabel2_, "seconds", seconds);
    // Reaching zero is harmless once the slimes are gone: if the last one dies at 6 s, the clock
    // still runs out at 8 s, before the win check at 9 s.
    if (seconds == 0 && slimesLeft_ > 0) gotoDead();
}

void Stage4_5Layer::refreshCountLabel(int slimes) {
    SlimePyramidSet::showCount(promptLabel1_, "slimes", slimes);
    if (slimes != 0) return;
    // The last kill may come from a contact callback, while Box2D has the world locked and no body
    // can be created, so the slime is built by a job.
    addCachedJob(cache_job(Stage4_5Layer::showHugeSlime));
    // At 360 points per second the huge slime covers 1080 points in this time, so the aircraft has
    // to dodge it before winning.
    scheduleOnce(schedule_selector(Stage4_5Layer::judgeIfWinInDelay), kWinDelay);
}

void Stage4_5Layer::judgeIfWinInDelay(float) {
    if (!isGameOver() && slimesLeft_ < 1) gotoWin();
}

// --- slimes ----------------------------------------------------------------------------------

bool Stage4_5Layer::isGone(const GameObject* slime) {
    // A slime is marked when it is told to go; its removal runs only at the next update.
    return slime->getTriggered() || slime->isDestroyed();
}

void Stage4_5Layer::killSlime(GameObject* slime) {
    // Two bullets, or a bullet and a tap, can reach one slime before it is removed; without this
    // check it would be counted twice.
    if (isGone(slime)) return;
    slime->setTriggered(true);
    slime->destroy(nullptr, 0);
    --slimesLeft_;
    refreshCountLabel(slimesLeft_);
}

// --- taps ------------------------------------------------------------------------------------

void Stage4_5Layer::touchesBegan(const eng::TouchSet& touches) {
    for (eng::Touch* touch : touches) {
        // Tested for each touch, since an earlier one in the same set may have ended the game.
        if (!isGameOver()) handleTouchLocation(touch->getLocation());
    }
}

void Stage4_5Layer::touchesMoved(const eng::TouchSet& touches) {
    // Resting on a slime that is already gone does no harm, as handleTouchLocation stops at it.
    touchesBegan(touches);
}

void Stage4_5Layer::handleTouchLocation(eng::Vec2 p) {
    if (!slimeArray_) return;
    for (GameObject* slime : *slimeArray_) {
        if (!slime->getBoundingBox().containsPoint(p)) continue;
        // A gone slime still covers its place: the tap ends here and does nothing.
        if (isGone(slime)) return;
        eng::Trace::getInstance().emit("tap", {{"slime_tag", static_cast<long long>(stageTagOf(slime))}});
        // Only taps look at this tag; a shot kills a middle slime like the others.
        if (stageTagOf(slime) == kMiddleSlimeTag)
            tooYoung();
        else
            killSlime(slime);
        return;
    }
}

void Stage4_5Layer::tooYoung() {
    if (isGameOver() || !slimeArray_) return;
    for (GameObject* slime : *slimeArray_) {
        if (stageTagOf(slime) == kMiddleSlimeTag) slime->initWithFile(kThornImage);
    }
    eng::Trace::getInstance().emit("slimes", {{"image", std::string(kThornImage)}});
    gotoDead();
}

// --- shots -----------------------------------------------------------------------------------

void Stage4_5Layer::BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop, b2Contact*,
                                                        b2Vec2) {
    // The cast gives null for a sprite that is no GameObject, and such a prop is ignored.
    auto* object = dynamic_cast<GameObject*>(prop);
    // The missile hits nothing but the hero.
    if (!object || stageTagOf(bullet) == kMissileTag) return;
    const int type = object->getType();
    if (type == GameObject::kTypeSlime)
        shootSlime(bullet, object);
    else if (type == GameObject::kTypeSensor && stageTagOf(object) == kClockTag)
        shootClock(bullet, object);
}

// Left empty so that no base handling of this callback runs for bullets.
void Stage4_5Layer::BulletWithPropsPreSolveCallback(GameObject*, eng::Sprite*, b2Contact*, b2Vec2) {}

void Stage4_5Layer::shootSlime(GameObject* bullet, GameObject* slime) {
    // The bullet is used up even after the game is over; only the kill depends on that state.
    bullet->destroy(nullptr, 0);
    if (!isGameOver()) killSlime(slime);
}

void Stage4_5Layer::shootClock(GameObject* bullet, GameObject*) {
    bullet->destroy(nullptr, 0);
    eng::Trace::getInstance().emit("hit", {{"prop", std::string("clock")}});
    // The clock is neither destroyed nor marked, so a later hit can queue the job again.
    addCachedJob(cache_job(Stage4_5Layer::showMissileToBottom));
}

// --- the hero's contacts ---------------------------------------------------------------------

void Stage4_5Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // The missile's row accepts its one tag. The huge slime is given no stage tag, so its row
    // spans the range from 0 to kLastStageTag.
    static const PropRule<Stage4_5Layer> kRules[] = {
        {GameObject::kTypeBullet, kMissileTag, kMissileTag, &Stage4_5Layer::touchMissile},
        {GameObject::kTypeMonster, 0, kLastStageTag, &Stage4_5Layer::touchHugeSlime},
    };
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage4_5Layer::touchMissile(const PropTouch&) {
    gotoDead();
}

void Stage4_5Layer::touchHugeSlime(const PropTouch&) {
    gotoDead();
    // A sensor is not halted by the touch itself, so a job has to stop the slime where it met the
    // hero.
    addCachedJob(cache_job(Stage4_5Layer::stopHugeSlime));
}

// --- jobs ------------------------------------------------------------------------------------

void Stage4_5Layer::dropFromAbove(GameObject* object) {
    addChild(object, kFallingZOrder);
    // Callers create the body beforehand; an object without one would be added but would not fall.
    if (b2Body* body = object->getBody()) {
        body->SetLinearVelocity(kFallVelocity);
        body->SetAwake(true);
    }
    // Sensors report contacts without a collision response, so nothing in the way slows the fall
    // or gets pushed.
    object->setSensor(true);
    getPropsArray()->addObject(object);
}

void Stage4_5Layer::showMissileToBottom() {
    AudioManager::getSharedInstance()->playEffect(kMissileSound);
    BulletObject* missile = BulletObject::create();
    if (!missile) return;
    missile->initWithFile("Missile_48x72_tobottom.png");
    missile->setLeftBottomPostion(kMissileCorner);
    missile->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    // This tag lets the hero's rule recognise the missile and makes the bullet callback ignore it.
    setStageTag(missile, kMissileTag);
    dropFromAbove(missile);
    eng::Trace::getInstance().emit("missile", {{"x", static_cast<long long>(kMissileCorner.x)},
                                               {"y", static_cast<long long>(kMissileCorner.y)}});
}

void Stage4_5Layer::showHugeSlime() {
    AudioManager::getSharedInstance()->playEffect(kMissileSound);
    MonsterObject* slime = MonsterObject::create();
    if (!slime) return;
    setHugeSlime(slime);
    slime->initWithFile("Slime_huge.png");
    const eng::Size screen = eng::Director::getInstance().getWinSize();
    // Needs the image loaded, for its height. With a centred anchor the slime starts just out of
    // sight: 200 points tall over a 640-point screen, its centre is at 740 and its lower edge at
    // 640.
    slime->setPosition(eng::Vec2(screen.width / 2, screen.height + slime->getContentSize().height / 2));
    slime->createBox2dObjectWithCircleShape(getWorld());
    dropFromAbove(slime);
    eng::Trace::getInstance().emit("huge_slime", {{"state", std::string("falling")}});
}

void Stage4_5Layer::stopHugeSlime() {
    if (!hugeSlime_) return;
    if (b2Body* body = hugeSlime_->getBody()) body->SetLinearVelocity(b2Vec2(0, 0));
    eng::Trace::getInstance().emit(
        "huge_slime",
        {{"state", std::string("stopped")}, {"y", static_cast<long long>(hugeSlime_->getPosition().y)}});
}

void Stage4_5Layer::addDumpFields(eng::TraceFields& fields) const {
    fields.emplace_back("seconds", static_cast<long long>(secondsLeft_));
    fields.emplace_back("slimes", static_cast<long long>(slimesLeft_));
}
