/*
 * Runs a shooting stage whose end hangs on two counters: a one-second schedule lowers the seconds
 * and calls gotoDead at 0, and shot slimes lower a count that calls gotoWin at 0. Bullet contacts
 * find their reaction by the prop's type and tag. A hit takes life off the clock at once, while
 * its new picture, the pause and the resume sensor wait in cached jobs. Pausing only removes the
 * schedule; secondsLeft_ keeps its value for the restart.
 */
#include "stages/Stage1_3Layer.h"

#include <string>

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/Trace.h"
#include "physics/AircraftPlayer.h"
#include "physics/SensorObject.h"
#include "physics/SlimeObject.h"
#include "stage/PropRule.h"

namespace {

const char* const kClockNormalImage = "Stage1_3_clock_normal.png";
const char* const kClockCryImage = "Stage1_3_clock_cry.png";
const char* const kClockDeadImage = "Stage1_3_clock_dead.png";
const char* const kCounterFont = "Arial";
constexpr float kCounterFontSize = 50;
constexpr int kPropZOrder = 10;
constexpr int kSlimeRows = 5;
constexpr float kCountdownInterval = 1.0f;
// Lives left, not hits made: from 6 lives, the third hit brings the clock to 3.
constexpr int kClockLifeCrying = 3;
// Between the clock and the slimes at the aircraft's height: flying back from under the
// clock crosses it.
const eng::Rect kResumeSensorRect(624, 96, 24, 120);

}  // namespace

// --- building --------------------------------------------------------------------------------

void Stage1_3Layer::initWorld() {
    PlatformStageLayer::initWorld();
    // Changes the world the base call has just built, so it has to come second. It also keeps the
    // clock in place, whose body makeClock turns dynamic.
    getWorld()->SetGravity(b2Vec2(0, 0));
}

void Stage1_3Layer::initPlayer() {
    AircraftPlayer* aircraft = AircraftPlayer::create();
    if (!aircraft) {
        ENG_LOG_ERROR("stage 1-3: the aircraft cannot be made");
        return;
    }
    setPlayer(aircraft);
    aircraft->setLeftBottomPostion(getPlayerInitLeftBottomPostion());
    aircraft->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    aircraft->setChipArray(getPropsArray());
    addChild(aircraft, kPlayerZOrder);
}

void Stage1_3Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    placeSlimes();
    const float height = eng::Director::getInstance().getWinSize().height;
    if (GameObject* left = makePanel("Stage1_3_block1.png"))
        left->setLeftTopPostion(eng::Vec2(-2, height - 60));
    setPromptLabel1(makeCounter(slimesLeft_, eng::Vec2(75, 180)));
    // The label already shows 25; this call adds the first count to the trace. A count of 0 here
    // would win the stage at once.
    refreshCountLabel(slimesLeft_);
    makeClock();
    if (GameObject* right = makePanel("Stage1_3_block2.png"))
        right->setPosition(eng::Vec2(725, height - 260));
    setPromptLabel2(makeCounter(secondsLeft_, eng::Vec2(722, 260)));
    startCountdown();
}

// Row i holds 2 * i + 1 slimes: 1 + 3 + 5 + 7 + 9 = 25, the value slimesLeft_ starts from. If
// kSlimeRows changes, that value must change too, or the win comes too early or not at all.
void Stage1_3Layer::placeSlimes() {
    for (int i = 0; i < kSlimeRows; ++i) {
        for (int j = 0; j <= 2 * i; ++j) {
            SlimeObject* slime = SlimeObject::create();
            if (!slime) continue;
            slime->initWithFile("Slime_1.png");
            // Slimes stand 48 apart, and a row starts 48 further left and 48 higher than the one
            // before: row 0 is one slime at (384, 240), row 4 runs from x 192 to 576 at y 432.
            slime->setLeftBottomPostion(eng::Vec2(float(16 - 2 * i + 2 * j) * 24, float(10 + 2 * i) * 24));
            slime->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
            getPropsArray()->addObject(slime);
            addChild(slime, kPropZOrder);
        }
    }
}

GameObject* Stage1_3Layer::makePanel(const char* image) {
    GameObject* panel = GameObject::create();
    if (!panel) return nullptr;
    panel->initWithFile(LocalizeManager::makeResourceFileName(image));
    addChild(panel, kPropZOrder);
    return panel;
}

eng::LabelTTF* Stage1_3Layer::makeCounter(int value, eng::Vec2 centre) {
    eng::LabelTTF* label = eng::LabelTTF::create(std::to_string(value), kCounterFont, kCounterFontSize);
    if (!label) return nullptr;
    label->setColor(eng::Color3B(0, 0, 0));
    label->setPosition(centre);
    if (eng::Texture* texture = label->getTexture()) texture->setAliasTexParameters();
    addChild(label, kPropZOrder);
    return label;
}

void Stage1_3Layer::makeClock() {
    SensorObject* clock = SensorObject::create();
    if (!clock) return;
    setClock(clock);
    clock->initWithFile(kClockNormalImage);
    clock->setPosition(eng::Vec2(720, eng::Director::getInstance().getWinSize().height - 130));
    clock->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    // Bullets are kinematic, and Box2D reports nothing between a kinematic and a static body.
    if (b2Body* body = clock->getBody()) body->SetType(b2_dynamicBody);
    // The type sits above the stage tag in one int. Both are needed: the resume sensor has the
    // clock's type and differs by tag alone.
    clock->setTag((clock->getType() << 16) | kClockTag);
    addChild(clock, kPropZOrder);
}

void Stage1_3Layer::startCountdown() {
    schedule(schedule_selector(Stage1_3Layer::timeCountInSchedule), kCountdownInterval);
}

// --- the countdown and the counters ----------------------------------------------------------

void Stage1_3Layer::timeCountInSchedule(float) {
    --secondsLeft_;
    // Refreshed before the schedule stops, so the eighth tick shows 0 and kills the hero, and then
    // no more ticks follow.
    refreshTimeLabel(secondsLeft_);
    if (secondsLeft_ <= 0) unschedule(schedule_selector(Stage1_3Layer::timeCountInSchedule));
}

void Stage1_3Layer::refreshTimeLabel(int seconds) {
    const std::string text = std::to_string(seconds);
    if (promptLabel2_) promptLabel2_->setString(text);
    eng::Trace::getInstance().emit("label", {{"name", std::string("seconds")}, {"text", text}});
    if (seconds == 0) gotoDead();
}

void Stage1_3Layer::refreshCountLabel(int slimes) {
    const std::string text = std::to_string(slimes);
    if (promptLabel1_) promptLabel1_->setString(text);
    eng::Trace::getInstance().emit("label", {{"name", std::string("slimes")}, {"text", text}});
    if (slimes == 0) gotoWin();
}

// --- contacts --------------------------------------------------------------------------------

Stage1_3Layer::BulletReaction Stage1_3Layer::bulletReactionFor(const eng::Sprite* prop) {
    struct Rule {
        int type;
        int tag;  // -1: any
        BulletReaction react;
    };
    // The first matching row wins. Slimes match with whatever tag, but a sensor needs the clock's:
    // the resume sensor has tag 11, finds no row, and shots do nothing to it.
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
    // Comes before the checks, so a shot at a slime that is already dying is used up too.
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
    // Life runs 6, 5, 4, 3 (cry), 2, 1, 0 (dead), and below 0 if more shots land. It never rises,
    // so the equality tests queue each job once. The jobs wait because clockCry makes a body,
    // which Box2D forbids during a contact callback.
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
            // Must run before the flag is set below: touchResumeSensor reads it to tell the first
            // touch from later ones, and would otherwise never resume the countdown.
            if (stageTagOf(sensor) == kResumeSensorTag) touchResumeSensor(sensor);
            sensor->setTriggered(true);
        }
    }
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage1_3Layer::touchResumeSensor(GameObject* sensor) {
    if (sensor->getTriggered() || clockLife_ <= 0) return;
    showClock("ticking", kClockNormalImage);
    // The seconds are not reset: paused at 5, the next tick shows 4.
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
    // Needed again although clockCry did it: between the third and the sixth hit the hero may have
    // crossed the resume sensor and restarted the countdown.
    unschedule(schedule_selector(Stage1_3Layer::timeCountInSchedule));
}

void Stage1_3Layer::setViewpointCenter(eng::Vec2) {}

void Stage1_3Layer::addDumpFields(eng::TraceFields& fields) const {
    fields.emplace_back("seconds", static_cast<long long>(secondsLeft_));
    fields.emplace_back("slimes", static_cast<long long>(slimesLeft_));
    fields.emplace_back("clock_life", static_cast<long long>(clockLife_));
}
