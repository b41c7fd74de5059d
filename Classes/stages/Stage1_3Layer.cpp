#include "stages/Stage1_3Layer.h"

#include <string>

#include "app/AudioManager.h"
#include "engine/LabelTTF.h"
#include "engine/Trace.h"
#include "physics/AircraftPlayer.h"
#include "physics/SensorObject.h"
#include "stage/PropRule.h"
#include "stages/SlimePyramidSet.h"

namespace {

const char* const kClockNormalImage = "Stage1_3_clock_normal.png";
const char* const kClockCryImage = "Stage1_3_clock_cry.png";
const char* const kClockDeadImage = "Stage1_3_clock_dead.png";
constexpr float kCountdownInterval = 1.0f;
constexpr int kClockLifeCrying = 3;
// Between the clock and the slimes at the aircraft's height: flying back from under the
// clock crosses it.
const eng::Rect kResumeSensorRect(624, 96, 24, 120);

}  // namespace

// --- building --------------------------------------------------------------------------------

void Stage1_3Layer::initWorld() {
    PlatformStageLayer::initWorld();
    getWorld()->SetGravity(b2Vec2(0, 0));
}

void Stage1_3Layer::initPlayer() {
    AircraftPlayer* aircraft =
        SlimePyramidSet::makeAircraft(getWorld(), getPropsArray(), getPlayerInitLeftBottomPostion());
    if (!aircraft) return;
    setPlayer(aircraft);
    addChild(aircraft, kPlayerZOrder);
}

void Stage1_3Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    SlimePyramidSet::placeSlimes(this, getPropsArray(), kLastStageTag);
    SlimePyramidSet::placePanels(this);
    setPromptLabel1(SlimePyramidSet::makeCounter(this, slimesLeft_, eng::Vec2(75, 180)));
    refreshCountLabel(slimesLeft_);
    setClock(SlimePyramidSet::makeClock(this, kClockNormalImage, kClockTag));
    setPromptLabel2(SlimePyramidSet::makeCounter(this, secondsLeft_, eng::Vec2(722, 260)));
    startCountdown();
}

void Stage1_3Layer::startCountdown() {
    schedule(schedule_selector(Stage1_3Layer::timeCountInSchedule), kCountdownInterval);
}

// --- the countdown and the counters ----------------------------------------------------------

void Stage1_3Layer::timeCountInSchedule(float) {
    --secondsLeft_;
    refreshTimeLabel(secondsLeft_);
    if (secondsLeft_ <= 0) unschedule(schedule_selector(Stage1_3Layer::timeCountInSchedule));
}

void Stage1_3Layer::refreshTimeLabel(int seconds) {
    SlimePyramidSet::showCount(promptLabel2_, "seconds", seconds);
    if (seconds == 0) gotoDead();
}

void Stage1_3Layer::refreshCountLabel(int slimes) {
    SlimePyramidSet::showCount(promptLabel1_, "slimes", slimes);
    if (slimes == 0) gotoWin();
}

// --- contacts --------------------------------------------------------------------------------

Stage1_3Layer::BulletReaction Stage1_3Layer::bulletReactionFor(const eng::Sprite* prop) {
    struct Rule {
        int type;
        int tag;  // -1: any
        BulletReaction react;
    };
    static const Rule kRules[] = {
        {GameObject::kTypeSlime, -1, &Stage1_3Layer::shootSlime},
        {GameObject::kTypeSensor, kClockTag, &Stage1_3Layer::hitClock},
    };
    const int type = GameObject::typeOf(prop), tag = stageTagOf(prop);
    for (const Rule& rule : kRules) {
        if (rule.type == type && (rule.tag < 0 || rule.tag == tag)) return rule.react;
    }
    return nullptr;
}

void Stage1_3Layer::BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop, b2Contact*,
                                                        b2Vec2) {
    if (BulletReaction react = bulletReactionFor(prop)) (this->*react)(bullet, prop);
}

void Stage1_3Layer::BulletWithPropsPreSolveCallback(GameObject*, eng::Sprite*, b2Contact*, b2Vec2) {}

void Stage1_3Layer::shootSlime(GameObject* bullet, eng::Sprite* prop) {
    bullet->destroy(nullptr, 0);
    auto* slime = dynamic_cast<GameObject*>(prop);
    // Two shots can reach a slime before its removal runs; it is one slime all the same.
    if (!slime || slime->getTriggered() || slime->isDestroyed()) return;
    slime->setTriggered(true);
    slime->destroy(nullptr, 0);
    --slimesLeft_;
    refreshCountLabel(slimesLeft_);
}

void Stage1_3Layer::hitClock(GameObject* bullet, eng::Sprite*) {
    bullet->destroy(nullptr, 0);
    --clockLife_;
    eng::Trace::getInstance().emit(
        "hit", {{"prop", std::string("clock")}, {"life", static_cast<long long>(clockLife_)}});
    if (clockLife_ == kClockLifeCrying) addCachedJob(cache_job(Stage1_3Layer::clockCry));
    if (clockLife_ == 0) addCachedJob(cache_job(Stage1_3Layer::clockDead));
}

void Stage1_3Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    if (GameObject::typeOf(prop) == GameObject::kTypeSensor) {
        if (auto* sensor = dynamic_cast<GameObject*>(prop)) {
            if (stageTagOf(sensor) == kResumeSensorTag) touchResumeSensor(sensor);
            sensor->setTriggered(true);
        }
    }
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage1_3Layer::touchResumeSensor(GameObject* sensor) {
    if (sensor->getTriggered() || clockLife_ <= 0) return;
    showClock("ticking", kClockNormalImage);
    startCountdown();
}

// --- the clock's jobs ------------------------------------------------------------------------

void Stage1_3Layer::showClock(const char* state, const char* image) {
    if (clock_) clock_->initWithFile(image);
    eng::Trace::getInstance().emit(
        "clock", {{"state", std::string(state)}, {"life", static_cast<long long>(clockLife_)}});
}

void Stage1_3Layer::clockCry() {
    AudioManager::getSharedInstance()->playEffect("Audio_spring.mp3", false);
    showClock("crying", kClockCryImage);
    unschedule(schedule_selector(Stage1_3Layer::timeCountInSchedule));
    SensorObject* sensor = SensorObject::create();
    if (!sensor) return;
    sensor->createBox2dObjectWithLeftBottomRect(getWorld(), kResumeSensorRect);
    sensor->setTag((sensor->getType() << 16) | kResumeSensorTag);
    addChild(sensor);
}

void Stage1_3Layer::clockDead() {
    AudioManager::getSharedInstance()->playEffect("Audio_boos.mp3", false);
    showClock("dead", kClockDeadImage);
    unschedule(schedule_selector(Stage1_3Layer::timeCountInSchedule));
}

void Stage1_3Layer::setViewpointCenter(eng::Vec2) {}

void Stage1_3Layer::addDumpFields(eng::TraceFields& fields) const {
    fields.emplace_back("seconds", static_cast<long long>(secondsLeft_));
    fields.emplace_back("slimes", static_cast<long long>(slimesLeft_));
    fields.emplace_back("clock_life", static_cast<long long>(clockLife_));
}
