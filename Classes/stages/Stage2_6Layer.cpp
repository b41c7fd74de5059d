/*
 * Runs the stage on timers and contacts. initStageProps schedules one selector per wave; each
 * leads to releaseWave, which looks up its rows in kWaveTable, and showBatch turns them into
 * sensor slimes with a fixed downward speed. The slimes are kept per wave in batches_, which the
 * tap test, the ending methods and the dump read later. A slime touching the player leads to
 * gotoDead, a tap on a slime of the sixth wave to gotoWin; both stop slimes and change the
 * onlookers before they call the base class.
 */
#include "stages/Stage2_6Layer.h"

#include <string>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TMXTiledMap.h"
#include "engine/Trace.h"
#include "physics/MonsterObject.h"
#include "physics/PhaseAircraftPlayer.h"
#include "physics/SlimeObject.h"
#include "stage/DPadLayer.h"

namespace {

const char* const kHorseImage = "Caonima_toright.png";
const char* const kAngryImage = "Caonima_toright_angry.png";
const char* const kCryImage = "Caonima_toright_cry.png";
const char* const kFallingSlimeImage = "Slime_2.png";
const char* const kStoppedSlimeImage = "Slime_1.png";

constexpr int kPropZOrder = 10;
constexpr float kGround = 96;
// The mirrored spectator's right edge lies just off the screen.
constexpr float kRightHorseOverhang = 8;
constexpr float kColumnWidth = 24;
// Slimes appear with their tops at the top of the screen.
constexpr float kSlimeSpawnY = 432;
constexpr float kUsualFallSpeed = 8;  // m/s
constexpr float kWaveInterval = 2;    // s
constexpr float kShotInterval = 0.3f;
constexpr float kAircraftBodyInset = 8;
// Enough for the largest wave, the sixth with ten slimes.
constexpr int kBatchCapacity = 10;
constexpr int kUnusedShowBatchArgument = 20;

// One row of a wave: showBatch's arguments.
struct WaveRow {
    // Columns count in units of kColumnWidth from x = 0: {8, 4, 5} gives columns 8, 12, 16, 20 and
    // 24, so x = 192, 288, 384, 480 and 576.
    int startColumn;
    int step;
    int count;
    float fallSpeed;
};

// The timetable: wave n falls (n - 1) * 2 s after the start. The first five leave gaps a hop
// away; the last fills every lane at half speed.
struct Wave {
    WaveRow rows[2];
    // How many of the two rows are in use; the other one stays zeroed.
    int rowCount;
};
// The fifth wave needs two rows to leave its gap in the middle: columns 7 to 13 and 19 to 25 are
// used, so 15 and 17 stay empty.
const Wave kWaveTable[Stage2_6Layer::kWaves] = {
    {{{8, 4, 5, -1}}, 1},
    {{{10, 4, 4, -1}}, 1},
    {{{7, 2, 6, -1}}, 1},
    {{{15, 2, 6, -1}}, 1},
    {{{7, 2, 4, -1}, {19, 2, 4, -1}}, 2},
    {{{7, 2, 10, 4}}, 1},
};

}  // namespace

Stage2_6Layer::~Stage2_6Layer() {
    // Passing null releases the arrays still retained; waves that have not fallen are null
    // already.
    for (int wave = 1; wave <= kWaves; ++wave) setBatch(wave, nullptr);
}

// Waves count from 1 and batches_ from 0, so wave must lie in 1 to kWaves.
void Stage2_6Layer::setBatch(int wave, GameObjectArray* batch) {
    eng::assignRetained(batches_[wave - 1], batch);
}

// --- building --------------------------------------------------------------------------------

void Stage2_6Layer::initWorld() {
    PlatformStageLayer::initWorld();
    // Comes after the base call, which sets up the world. Without gravity the slimes keep their
    // launch speed instead of accelerating.
    getWorld()->SetGravity(b2Vec2(0, 0));
}

// Replaces the base player without calling the base, so the aircraft gets its position, body and
// place on the map here.
void Stage2_6Layer::initPlayer() {
    PhaseAircraftPlayer* aircraft = PhaseAircraftPlayer::create();
    if (!aircraft) {
        ENG_LOG_ERROR("stage 2-6: the aircraft cannot be made");
        return;
    }
    setPlayer(aircraft);
    aircraft->setLeftBottomPostion(getPlayerInitLeftBottomPostion());
    const eng::Size size = aircraft->getContentSize();
    // The body is 8 narrower than the picture, so a slime can overlap a little of the picture
    // without a contact.
    aircraft->createBox2dObjectWithPolyShape(getWorld(), size.width - kAircraftBodyInset, size.height);
    aircraft->setChipArray(getPropsArray());
    aircraft->setShotInterval(kShotInterval);
    getTileMap()->addChild(aircraft, 0);
}

void Stage2_6Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    // A scheduled selector receives only the elapsed time, so each wave has its own method that
    // supplies the wave number.
    static const eng::SEL_SCHEDULE kStarts[kWaves] = {
        schedule_selector(Stage2_6Layer::startBatch1), schedule_selector(Stage2_6Layer::startBatch2),
        schedule_selector(Stage2_6Layer::startBatch3), schedule_selector(Stage2_6Layer::startBatch4),
        schedule_selector(Stage2_6Layer::startBatch5), schedule_selector(Stage2_6Layer::startBatch6),
    };
    // The delays are 0, 2, 4, 6, 8 and 10 s; the order of kStarts must match the wave numbers.
    for (int i = 0; i < kWaves; ++i) scheduleOnce(kStarts[i], float(i) * kWaveInterval);
    const float width = eng::Director::getInstance().getWinSize().width;
    setHorseToRight(addHorse(eng::Vec2(0, kGround), false));
    setHorseToLeft(addHorse(eng::Vec2(width + kRightHorseOverhang, kGround), true));
    setTouchEnabled(true);
}

// corner is the left bottom of a plain picture and the right bottom of a mirrored one. The result
// may be null, which setHorsesImage allows for; the setters keep the pointer without retaining it.
GameObject* Stage2_6Layer::addHorse(const eng::Vec2& corner, bool mirrored) {
    MonsterObject* horse = MonsterObject::create();
    if (!horse) return nullptr;
    horse->initWithFile(kHorseImage);
    if (mirrored) {
        horse->setScaleX(-1);
        horse->setRightBottomPostion(corner);
    } else {
        horse->setLeftBottomPostion(corner);
    }
    addChild(horse, kPropZOrder);
    return horse;
}

// --- the waves -------------------------------------------------------------------------------

void Stage2_6Layer::startBatch1(float) {
    releaseWave(1);
}
void Stage2_6Layer::startBatch2(float) {
    releaseWave(2);
}
void Stage2_6Layer::startBatch3(float) {
    releaseWave(3);
}
void Stage2_6Layer::startBatch4(float) {
    releaseWave(4);
}
void Stage2_6Layer::startBatch5(float) {
    releaseWave(5);
}
void Stage2_6Layer::startBatch6(float) {
    releaseWave(6);
}

void Stage2_6Layer::releaseWave(int wave) {
    // A timer can still fire after the life has ended; no new slimes may appear then.
    if (isGameOver()) return;
    if (wave == kWaves) {
        // Undoes the hiding done in the scene's init. Without a pad the wave still falls.
        if (DPadLayer* dpad = getDPadLayer()) dpad->showFunc1Button(true);
    }
    GameObjectArray* batch = GameObjectArray::create(kBatchCapacity);
    // Stored before it is filled: batches_ retains the same array that showBatch then adds to.
    setBatch(wave, batch);
    const Wave& rows = kWaveTable[wave - 1];
    for (int i = 0; i < rows.rowCount; ++i) {
        const WaveRow& row = rows.rows[i];
        showBatch(batch, row.startColumn, kUnusedShowBatchArgument, row.step, row.count, row.fallSpeed);
    }
    // The count is taken from the array, since showBatch skips slimes that could not be made.
    eng::Trace::getInstance().emit(
        "wave", {{"n", static_cast<long long>(wave)}, {"slimes", static_cast<long long>(batch->count())}});
}

void Stage2_6Layer::showBatch(GameObjectArray* batch, int startColumn, float, int step, int count,
                              float fallSpeed) {
    // The table's -1 becomes 8 m/s and the last wave's 4 is used as it is. The speed stays
    // positive here and is negated at the launch, so that the slimes go down.
    const float speed = fallSpeed < 0 ? kUsualFallSpeed : fallSpeed;
    for (int i = 0; i < count; ++i) {
        SlimeObject* slime = SlimeObject::create();
        if (!slime) continue;
        slime->initWithFile(kFallingSlimeImage);
        slime->setLeftBottomPostion(eng::Vec2(float(startColumn + i * step) * kColumnWidth, kSlimeSpawnY));
        slime->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        // As sensors the slimes report contacts but push nothing, so they neither come to rest on
        // the ground nor shove the aircraft.
        slime->setSensor(true);
        getPropsArray()->addObject(slime);
        if (b2Body* body = slime->getBody()) body->SetLinearVelocity(b2Vec2(0, -speed));
        getTileMap()->addChild(slime, 0);
        // The props array is shared with the aircraft; the batch lets one wave be stopped, tapped
        // or counted as a group.
        batch->addObject(slime);
    }
}

// --- the end of a life -----------------------------------------------------------------------

void Stage2_6Layer::touchesBegan(const eng::TouchSet& touches) {
    GameObjectArray* lastWave = getBatch6();
    // Null until the sixth wave falls, 10 s in, so earlier taps do nothing.
    if (!lastWave) return;
    for (eng::Touch* touch : touches) {
        // The view never moves, so screen, layer and map coordinates agree.
        const eng::Vec2 p = touch->getLocation();
        for (GameObject* slime : *lastWave) {
            if (slime->getBoundingBox().containsPoint(p)) {
                gotoWin();
                break;
            }
        }
    }
}

void Stage2_6Layer::gotoDead() {
    setHorsesImage(kAngryImage);
    long long stopped = 0;
    // Waves not yet released are null and add 0. The null image leaves the slimes their falling
    // picture.
    for (GameObjectArray* batch : batches_) stopped += stopSlimes(batch, nullptr);
    eng::Trace::getInstance().emit("slimes", {{"stopped", stopped}});
    PlatformStageLayer::gotoDead();
}

void Stage2_6Layer::gotoWin() {
    setHorsesImage(kCryImage);
    const long long stopped = stopSlimes(getBatch6(), kStoppedSlimeImage);
    eng::Trace::getInstance().emit("slimes",
                                   {{"stopped", stopped}, {"image", std::string(kStoppedSlimeImage)}});
    PlatformStageLayer::gotoWin();
}

long long Stage2_6Layer::stopSlimes(GameObjectArray* batch, const char* image) {
    long long stopped = 0;
    if (!batch) return stopped;
    for (GameObject* slime : *batch) {
        b2Body* body = slime->getBody();
        // Slimes that left the band are gone and keep their last picture.
        if (!body) continue;
        if (image) slime->initWithFile(image);
        // With gravity off, zero speed is enough to hold the slime where it is.
        body->SetLinearVelocity(b2Vec2(0, 0));
        ++stopped;
    }
    return stopped;
}

void Stage2_6Layer::setHorsesImage(const char* image) {
    for (GameObject* horse : {horseToRight_, horseToLeft_}) {
        // Either onlooker may be null if it could not be made; the trace line is written all the
        // same.
        if (horse) horse->initWithFile(image);
    }
    eng::Trace::getInstance().emit("horse", {{"image", std::string(image)}});
}

// --- contacts --------------------------------------------------------------------------------

void Stage2_6Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    static const Rule kRules[] = {
        {GameObject::kTypeSlime, 0, kLastStageTag, &Stage2_6Layer::onSlime},
    };
    // The stage's rules run before the base handler, so gotoDead has already been called when the
    // base sees a slime contact.
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage2_6Layer::onSlime(const PropTouch&) {
    gotoDead();
}

void Stage2_6Layer::PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                                    b2Vec2 normal) {
    PlatformStageLayer::PlayerWithPropsPreSolveCallback(player, prop, contact, normal);
}

void Stage2_6Layer::BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop, b2Contact*,
                                                        b2Vec2) {
    // The base handler is not called, so contacts with other props get no reaction here.
    if (GameObject::typeOf(prop) != GameObject::kTypeSlime) return;
    bullet->destroy(nullptr, 0);
    eng::Trace::getInstance().emit("hit", {{"prop", std::string("slime")}});
}

// Keeps the base class's pre-solve handling out of this stage.
void Stage2_6Layer::BulletWithPropsPreSolveCallback(GameObject*, eng::Sprite*, b2Contact*, b2Vec2) {}

// Ignoring requests to scroll is what lets touchesBegan compare touch points with slime boxes
// directly.
void Stage2_6Layer::setViewpointCenter(eng::Vec2) {}

void Stage2_6Layer::addDumpFields(eng::TraceFields& fields) const {
    long long waves = 0, moving = 0;
    for (const GameObjectArray* batch : batches_) {
        if (!batch) continue;
        ++waves;
        for (const GameObject* slime : *batch) {
            const b2Body* body = slime->getBody();
            // Counts slimes with a body and some vertical speed. After a death with three waves
            // out, the dump shows waves 3 and moving 0.
            moving += body && body->GetLinearVelocity().y != 0;
        }
    }
    fields.emplace_back("waves", waves);
    fields.emplace_back("moving", moving);
    const DPadLayer* dpad = getDPadLayer();
    fields.emplace_back("fire_shown", dpad && dpad->isFunc1ButtonShown());
}
