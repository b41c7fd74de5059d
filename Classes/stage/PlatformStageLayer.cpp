/*
 * Runs a platform stage: init builds a Box2D world and a tile map, and update then moves
 * everything once a frame. Contacts are reported from inside the world step, where Box2D allows no
 * new bodies, so work that needs them is queued as a job and run before a later step. Objects in
 * propsArray_ are updated by the frame loop and destroyed once far outside the map; makers that do
 * not enter their object there leave that to the caller. Death and victory share gameOver_, so the
 * first of them decides the stage.
 */
#include "stage/PlatformStageLayer.h"

#include <algorithm>
#include <cmath>

#include "app/AudioManager.h"
#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/TMXLayer.h"
#include "engine/TMXObjectGroup.h"
#include "engine/TMXTiledMap.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/Trace.h"
#include "physics/B2Tool.h"
#include "physics/BulletObject.h"
#include "physics/ContactListener.h"
#include "physics/GroundObject.h"
#include "physics/Player.h"
#include "physics/PlayerWithPlatformContactListener.h"
#include "physics/PropsListener.h"
#include "physics/SensorObject.h"
#include "physics/SlimeObject.h"
#include "physics/ThornyObject.h"
#include "physics/UnknownBrick.h"
#include "physics/WinObject.h"
#include "stage/DPadLayer.h"
#include "stage/PlatformStageScene.h"
#include "stage/PropRule.h"
#include "stages/Stage3_3Layer.h"

namespace {

const char* const kCongratulationsSound = "Audio_congratulations.mp3";
const char* const kTileSetImage = "Tile_source.png";
// The stage tag of a node whose tag was never set (tags start at -1).
constexpr int kUnnumbered = 0xFFFF;
constexpr float kDeathDelay = 1.0f;
constexpr float kWinDelay = 0.5f;
// Metres per second, the unit Box2D takes, unlike the points used for positions on screen.
constexpr float kBulletSpeed = 15;
// A stalled frame steps at most this long; the engine's own steps are 1/60 s.
constexpr float kLongestStep = 1.0f / 30;
// Objects further than this beyond the map's sides or below it are gone for good.
constexpr float kBandMargin = 1000;

// Where a chip starts, in points from the burst's centre, and how it is thrown, in metres per
// second.
struct ChipLaunch {
    eng::Vec2 offset;
    b2Vec2 velocity;
};
const ChipLaunch kChips[] = {
    {eng::Vec2(-12, 12), b2Vec2(-3, 8)},
    {eng::Vec2(12, 12), b2Vec2(4, 8)},
    {eng::Vec2(-12, -12), b2Vec2(-4, 2)},
    {eng::Vec2(12, -12), b2Vec2(5, 2.5f)},
};

// "Stage1_1Layer::dropBlocks" reads "dropBlocks" in the trace.
std::string jobName(const char* qualified) {
    const std::string name(qualified ? qualified : "");
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace

// The props array exists from construction on, so the frame loop and the makers below can use it
// without a null test. The Stage3_3Layer flag is static, so creating any stage layer clears it for
// all of them.
PlatformStageLayer::PlatformStageLayer() {
    AudioManager::getSharedInstance()->preloadEffect(kCongratulationsSound);
    setPropsArray(GameObjectArray::create(200));
    Stage3_3Layer::m_bNeedKeyInHomePage = false;
}

PlatformStageLayer::~PlatformStageLayer() {
    setDPadLayer(nullptr);
    setPropsArray(nullptr);
    setPlatformArray(nullptr);
    // Bodies go with the world; the listener after it, because the world calls it until then.
    if (world_) B2Tool::destroyWorld(world_);
    world_ = nullptr;
    delete contactListener_;
}

// The world must come before the tile map, whose tiles and boxes become bodies in it. The hero and
// the props are not made here: until initPlayer has run, player_ may be null, which is why the
// frame loop and the pad calls test it.
bool PlatformStageLayer::init() {
    if (!Layer::init()) return false;
    scheduleUpdate();
    setTouchEnabled(true);
    initPosition();
    initWorld();
    initTileMap();
    return true;
}

// The pad is released on leaving the scene as well as in the destructor; the second release finds
// null and does nothing.
void PlatformStageLayer::onExit() {
    Layer::onExit();
    unscheduleUpdate();
    setDPadLayer(nullptr);
}

// --- the pad ---------------------------------------------------------------------------

void PlatformStageLayer::directTouchBeginOrMove(eDirection direction) {
    if (player_) player_->setDirection(direction);
}

void PlatformStageLayer::directTouchEnd() {
    if (player_) player_->setDirection(kDirectionNone);
}

void PlatformStageLayer::jumpTouchBeginOrMove() {
    // 1 while the button is held, 0 once it is let go.
    if (player_) player_->setJumpCommand(1);
}

void PlatformStageLayer::jumpTouchEnd() {
    if (player_) player_->setJumpCommand(0);
}

void PlatformStageLayer::setDPadLayer(DPadLayer* dpad) {
    eng::assignRetained(dpadLayer_, dpad);
}

void PlatformStageLayer::setPlatformArray(GameObjectArray* array) {
    eng::assignRetained(platformArray_, array);
}

void PlatformStageLayer::setPropsArray(GameObjectArray* array) {
    eng::assignRetained(propsArray_, array);
}

// --- building ----------------------------------------------------------------------------

void PlatformStageLayer::initPosition() {
    setPosition(getLayerInitPostion());
}

void PlatformStageLayer::initWorld() {
    world_ = B2Tool::createWorld(b2Vec2(0, kGravity));
    // Forces applied to a body last for one step and must be applied again in the next.
    world_->SetAutoClearForces(true);
    initListener();
}

// The four callbacks are handed over as member pointers bound to this layer. A call through a
// pointer to a virtual member reaches the override, so MapStageLayer gets its own begin-contact
// version without registering anything. The listener is a plain pointer that the destructor
// deletes.
void PlatformStageLayer::initListener() {
    contactListener_ = new ContactListener();
    contactListener_->addListener(PlayerWithPlatformContactListener::create());
    PropsListener* props = PropsListener::create();
    props->initWithDelegate(this,
                            props_contact_selector(PlatformStageLayer::PlayerWithPropsBeginContactCallback),
                            props_contact_selector(PlatformStageLayer::PlayerWithPropsPreSolveCallback),
                            props_contact_selector(PlatformStageLayer::BulletWithPropsBeginContactCallback),
                            props_contact_selector(PlatformStageLayer::BulletWithPropsPreSolveCallback));
    contactListener_->addListener(props);
    world_->SetContactListener(contactListener_);
}

void PlatformStageLayer::initTileMap() {
    const std::string file = getTileMapFileName();
    tileMap_ = eng::TMXTiledMap::create(file);
    // Made even when the map cannot be read, so the array is there in both cases.
    setPlatformArray(GameObjectArray::create(50));
    if (!tileMap_) {
        // The hero still gets walls and a band of the screen's size to fall through.
        ENG_LOG_ERROR("stage map %s cannot be read: the stage has no ground", file.c_str());
    } else {
        if (eng::Texture* tiles = eng::TextureCache::getInstance().addImage(kTileSetImage)) {
            tiles->setAntiAliasTexParameters();
        }
        for (eng::TMXLayer* layer : tileMap_->getLayers()) {
            if (layer->getTexture()) layer->getTexture()->setAntiAliasTexParameters();
        }
        addChild(tileMap_, kTileMapZOrder);
        loadHardCodeBoxes();
        loadPlatformTiles();
    }
    // The side walls, 2 points wide and twice the map's height, centred on its middle. For a map
    // 320 high they reach from -160 to 480, so jumping above the map's top does not lead straight
    // over them. Without a map, getMapSize gives the screen's size.
    const eng::Size map = getMapSize();
    makePlatformObject(eng::Vec2(0, map.height / 2), eng::Vec2(2, map.height * 2));
    makePlatformObject(eng::Vec2(map.width, map.height / 2), eng::Vec2(2, map.height * 2));
}

void PlatformStageLayer::loadHardCodeBoxes() {
    const eng::TMXObjectGroup* group = tileMap_->getObjectGroup("HardCode");
    if (!group) return;
    for (const eng::Value& box : group->getObjects()) {
        const float x = box["x"].asFloat(), y = box["y"].asFloat();
        const float width = box["width"].asFloat(), height = box["height"].asFloat();
        // The map gives a box by its lower-left corner, the body wants its centre: a box at (96,
        // 0) of 48 x 32 is centred at (120, 16).
        makePlatformObject(eng::Vec2(x + width / 2, y + height / 2), eng::Vec2(width, height));
    }
}

// Every filled cell of the layer gets an edge-shaped body of its own, with the tile's sprite
// attached so that contacts can tell what was touched. Empty cells are skipped.
void PlatformStageLayer::loadPlatformTiles() {
    eng::TMXLayer* platform = tileMap_->getLayer("Platform");
    if (!platform) return;
    const eng::Size cells = tileMap_->getMapSize();
    const eng::Size tile = tileMap_->getTileSize();
    const int columns = int(cells.width), rows = int(cells.height);
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            eng::Sprite* sprite = platform->getTileAt(eng::Vec2(float(i), float(j)));
            if (!sprite) continue;
            // Ground with the stage tag nobody numbers: whatever the tile's tag held, no stage
            // rule keyed on a stage tag can mistake a tile for its own ground object.
            sprite->setTag((GameObject::kTypeGround << 16) + kUnnumbered);
            if (sprite->getTexture()) sprite->getTexture()->setAntiAliasTexParameters();
            // Map rows count from the top, the world's y from the bottom, so the row is turned
            // over. With 10 rows of 32-point tiles, row 0 is centred at y = 16 + 32 * 9 = 304 and
            // row 9 at y = 16.
            const eng::Vec2 centre(tile.width / 2 + tile.width * float(i),
                                   tile.height / 2 + tile.height * float(rows - 1 - j));
            b2Body* body = B2Tool::createBodyWithEdgeShape(world_, centre, tile);
            B2Tool::setSpriteOfBody(body, sprite);
        }
    }
}

void PlatformStageLayer::initPlayer() {
    player_ = Player::create();
    if (!player_) {
        ENG_LOG_ERROR("the hero cannot be made");
        return;
    }
    // A begin point with x below 0 means none was set, so the hero starts at the stage's own spot;
    // otherwise he starts where the save flag was reached.
    player_->setLeftBottomPostion(beginPoint_.x < 0 ? getPlayerInitLeftBottomPostion() : beginPoint_);
    player_->createPlayerBox2dObjectWithPolyShape(world_);
    addChild(player_, kPlayerZOrder);
}

void PlatformStageLayer::initStageProps() {
    const eng::Vec2 lady = getWinLadyLeftBottomPostion();
    // A stage without a lady returns a negative coordinate.
    if (lady.x >= 0 && lady.y >= 0) {
        WinObject* winLady = WinObject::create();
        if (winLady) {
            winLady->initWithFile("Lady.png");
            winLady->setLeftBottomPostion(lady);
            winLady->createBox2dObjectWithPolyShape(world_, -1, -1);
            addChild(winLady, kGoalZOrder);
            propsArray_->addObject(winLady);
            setWinLady(winLady);
        }
    }
    initSavePoint();
}

void PlatformStageLayer::initSavePoint() {
    // A restart from the flag places no flag; x < 0 means there is no begin point.
    if (beginPoint_.x >= 0) return;
    const eng::Vec2 corner = getSaveFlagLeftBootomPoint();
    if (corner.x < 0 || corner.y < 0) return;
    GameObject* flag = GameObject::create();
    if (!flag) return;
    flag->initWithFile("SaveFlag.png");
    flag->setLeftBottomPostion(corner);
    flag->createBox2dObjectWithPolyShape(world_, -1, -1);
    // As a sensor the flag still reports the hero's touch, but does not block his way.
    flag->setSensor(true);
    propsArray_->addObject(flag);
    flag->setType(GameObject::kTypeSaveFlag);
    addChild(flag, kGoalZOrder);
}

b2Body* PlatformStageLayer::makePlatformObject(eng::Vec2 centre, eng::Vec2 size) {
    return B2Tool::createBodyWithPolyShape(world_, centre, eng::Size(size.x, size.y));
}

// --- the frame loop ------------------------------------------------------------------------

float PlatformStageLayer::worldStepFor(float dt) {
    if (!(dt > 0)) return 0;
    return std::min(dt, kLongestStep);
}

// Gives the body the velocity that carries it onto its picture in a single step: a gap of 0.1 m
// with a step of 1/60 s makes 6 m/s. Call it before the step and with the same dt as update,
// otherwise the body falls short or overshoots. It must also run outside the step, because Box2D
// does not change a body's type while the world is locked.
void PlatformStageLayer::chasePicture(GameObject* object, float dt) {
    // Divide by the step the world takes next, never by a frame time that may be 0.
    const float step = worldStepFor(dt);
    b2Body* body = object ? object->getBody() : nullptr;
    if (!(step > 0) || !body) return;
    // Kinematic, so that it pushes and lifts the hero instead of passing through him.
    body->SetType(b2_kinematicBody);
    const b2Vec2 gap = B2Tool::toMeters(object->getPosition()) - body->GetPosition();
    body->SetLinearVelocity(b2Vec2(gap.x / step, gap.y / step));
}

// The order matters. Removal and jobs run first, while the world is unlocked and bodies may be
// made or destroyed. The step follows, then the hero and the props are updated from its result,
// and only then does the view follow the hero, so the picture does not lag a frame behind him. The
// drop test comes last and sees his new position.
void PlatformStageLayer::update(float dt) {
    // A job or the hero's death may end this layer's place in the scene mid-frame.
    retain();
    checkNeedDestroyProp();
    doJobsCached();
    const float step = worldStepFor(dt);
    if (step > 0) world_->Step(step, 6, 1);
    if (player_) {
        player_->update();
        player_->updatePostion(true);
    }
    updateProps();
    if (player_) setViewpointCenter(player_->getPosition());
    checkPlayerDropBelowZeroLine();
    release();
}

// On a map 4800 wide and 320 high the band runs from -1000 to 5800 in x and from -1000 to 640 in
// y. The space above the map is bounded by its height, not by the fixed margin.
bool PlatformStageLayer::isOutsideBand(const eng::Vec2& position) const {
    const eng::Size map = getMapSize();
    return position.x < -kBandMargin || position.x > map.width + kBandMargin || position.y < -kBandMargin ||
           position.y > 2 * map.height;
}

// An object that leaves the band goes in two stages: one pass destroys it, and a later one drops
// it from the array once it is marked destroyed and has no body left. The loop runs over a
// snapshot because entries are removed on the way. The hero's list of objects underfoot is passed
// along to destroy, null when there is no hero.
void PlatformStageLayer::checkNeedDestroyProp() {
    SpriteArray* onFoot = player_ ? player_->getObjectOnFoot() : nullptr;
    for (GameObject* object : propsArray_->snapshot()) {
        if (!isOutsideBand(object->getPosition())) continue;
        if (object->isDestroyed() && !object->getBody()) {
            // Gone for good: it can never come back into the band, so the frame loop stops
            // scanning it. Its parent and the stage's own members may still hold it.
            propsArray_->removeObject(object);
        } else if (!world_->IsLocked()) {
            object->destroy(onFoot, 0);
        }
    }
}

// Contact callbacks use this to put off what the locked world forbids. The frame number goes into
// the trace with the job: one queued in frame 10 and run in frame 11 reads as waited 1. A null job
// is ignored.
void PlatformStageLayer::addCachedJob(const char* name, SEL_JOB job) {
    if (!job) return;
    jobs_.push_back(CachedJob{jobName(name), job, eng::Director::getInstance().getFrameCount()});
}

void PlatformStageLayer::doJobsCached() {
    if (jobs_.empty()) return;
    const std::vector<CachedJob> due = jobs_;
    const unsigned long long frame = eng::Director::getInstance().getFrameCount();
    for (const CachedJob& job : due) {
        eng::Trace& trace = eng::Trace::getInstance();
        if (trace.isEnabled()) {
            trace.emit("job", {{"name", job.name},
                               {"queued", static_cast<long long>(job.queuedFrame)},
                               {"waited", static_cast<long long>(frame - job.queuedFrame)}});
        }
        (this->*job.job)();
    }
    jobs_.clear();
}

// Works on a snapshot, since an object's update may add or remove props while the loop runs.
void PlatformStageLayer::updateProps() {
    for (GameObject* object : propsArray_->snapshot()) {
        object->updatePostion(true);
        object->update();
    }
}

void PlatformStageLayer::checkPlayerDropBelowZeroLine() {
    if (player_ && player_->getPositionY() < kDropLine) gotoDead();
}

// Scrolls the layer so that p is in the middle of the screen, held back at the map's edges. On a
// screen 480 wide, a hero at x = 1000 puts the layer at 240 - 1000 = -760, and one at x = 100
// leaves it at 0. The upper limit is applied last, so a map narrower than the screen ends up flush
// with the right edge. Cutting off fractions keeps the scroll on whole points.
void PlatformStageLayer::setViewpointCenter(eng::Vec2 p) {
    const eng::Size screen = eng::Director::getInstance().getWinSize();
    const eng::Size map = getMapSize();
    float x = std::trunc(std::max(p.x, screen.width / 2));
    float y = std::trunc(std::max(p.y, screen.height / 2));
    if (x > map.width - screen.width / 2) x = std::trunc(map.width - screen.width / 2);
    if (y > map.height - screen.height / 2) y = std::trunc(map.height - screen.height / 2);
    setPosition(screen.width / 2 - x, screen.height / 2 - y);
}

// Treats the map as two rooms divided at seam and never shows one from the other. With a seam at
// 600 and a screen 480 wide, a hero at 700 is in the right room: the view's centre is held at 600
// + 240 = 840 and the layer sits at -600. Height is not followed.
void PlatformStageLayer::setRoomViewpointCenter(eng::Vec2 p, float seam) {
    const float half = eng::Director::getInstance().getWinSize().width / 2;
    const bool left = p.x < seam;
    const float roomLeft = left ? 0 : seam;
    const float roomRight = left ? seam : getMapSize().width;
    float x = std::trunc(std::max(p.x, roomLeft + half));
    x = std::trunc(std::min(x, roomRight - half));
    setPosition(eng::Vec2(half - x, 0));
}

eng::Size PlatformStageLayer::getMapSize() const {
    if (!tileMap_) return eng::Director::getInstance().getWinSize();
    const eng::Size cells = tileMap_->getMapSize();
    const eng::Size tile = tileMap_->getTileSize();
    return eng::Size(cells.width * tile.width, cells.height * tile.height);
}

// --- end of a life ---------------------------------------------------------------------------

void PlatformStageLayer::gotoDead() {
    if (gameOver_) return;
    gameOver_ = true;
    if (player_) player_->dead();
    // Where he died, by his lower-left corner as the dump gives it.
    const eng::Rect hero = player_ ? player_->getBoundingBox() : eng::Rect();
    eng::Trace::getInstance().emit("dead", {{"x", double(hero.getMinX())}, {"y", double(hero.getMinY())}});
    if (!parentScene_) return;
    AudioManager::getSharedInstance()->playEffect("Audio_boos.mp3", false);
    scheduleOnce(schedule_selector(PlatformStageLayer::gotoDeadInDelay), kDeathDelay);
}

void PlatformStageLayer::gotoDeadInDelay(float) {
    if (parentScene_) parentScene_->showNavigator(false);
}

// The same guard as for death: the lady's contact may repeat, and a hero who is already dead
// cannot win. The pad is switched off and the hero set idle and out of control, so he stands still
// during the half second before the overlay.
void PlatformStageLayer::gotoWin() {
    if (gameOver_) return;
    gameOver_ = true;
    eng::Trace::getInstance().emit("win");
    if (!parentScene_) return;
    parentScene_->DisableDPadTouch();
    if (player_) {
        player_->idle(false);
        player_->setControlEnabled(false);
    }
    scheduleOnce(schedule_selector(PlatformStageLayer::gotoWinInDelay), kWinDelay);
}

void PlatformStageLayer::gotoWinInDelay(float) {
    if (parentScene_) parentScene_->showNavigator(true);
    AudioManager::getSharedInstance()->playEffect(kCongratulationsSound, false);
}

// --- bullets and chips -----------------------------------------------------------------------

GameObject* PlatformStageLayer::makeFollower(GameObject* object, const char* image, eng::Vec2 position,
                                             int zOrder) {
    object->initWithFile(image);
    object->setPosition(position);
    object->createBox2dObjectWithPolyShape(world_, -1, -1);
    addChild(object, zOrder);
    propsArray_->addObject(object);
    return object;
}

// Box2D refuses to create bodies while it is stepping. The makers ask here first and give up with
// a warning, so a call made straight from a contact callback makes nothing.
bool PlatformStageLayer::isWorldFree(const char* what) const {
    if (!world_->IsLocked()) return true;
    ENG_LOG_WARN("%s asked for inside the world step: queue it as a job instead", what);
    return false;
}

void PlatformStageLayer::fire() {
    if (!player_) return;
    shoot(b2Vec2(player_->isFacingRight() ? kBulletSpeed : -kBulletSpeed, 0));
}

// The shot starts at the hero's centre. Waking the body makes sure that the new velocity takes
// effect in the next step.
void PlatformStageLayer::shoot(b2Vec2 velocity) {
    if (!player_ || !isWorldFree("a shot")) return;
    AudioManager::getSharedInstance()->playEffect("Audio_bullet.mp3", false);
    BulletObject* bullet = BulletObject::create();
    if (!bullet) return;
    makeFollower(bullet, "RoundBullet.png", player_->getPosition(), kPlayerZOrder);
    if (b2Body* body = bullet->getBody()) {
        body->SetLinearVelocity(velocity);
        body->SetAwake(true);
    }
}

void PlatformStageLayer::dropSpentBullets() {
    // The frame loop has already let go of their bodies: only the layer still holds them.
    const std::vector<eng::Node*> children = getChildren();
    for (eng::Node* child : children) {
        auto* shot = dynamic_cast<GameObject*>(child);
        if (!shot || shot->getType() != GameObject::kTypeBullet || !shot->isDestroyed() || shot->getBody())
            continue;
        propsArray_->removeObject(shot);
        shot->removeFromParentAndCleanup(true);
    }
}

// Returns null when the world is locked or the brick cannot be made. The brick is not entered in
// propsArray_, so a caller who wants it updated by the frame loop adds it there.
UnknownBrick* PlatformStageLayer::addUnknownBrick(eng::Vec2 corner, int stageTag, bool hidden) {
    if (!isWorldFree("a question brick")) return nullptr;
    UnknownBrick* brick = UnknownBrick::create();
    if (!brick) return nullptr;
    brick->setLeftBottomPostion(corner);
    if (hidden) {
        brick->createBox2dObjectWithEdgeShape(world_, -1, -1);
    } else {
        brick->createBox2dObjectWithPolyShape(world_, -1, -1);
    }
    brick->setVisible(!hidden);
    setStageTag(brick, stageTag);
    addChild(brick, kGoalZOrder);
    return brick;
}

// A sensor has a fixed area, and like the question brick it stays out of propsArray_.
SensorObject* PlatformStageLayer::addSensor(const eng::Rect& area, int stageTag, int zOrder) {
    if (!isWorldFree("a sensor")) return nullptr;
    SensorObject* sensor = SensorObject::create();
    if (!sensor) return nullptr;
    sensor->createBox2dObjectWithLeftBottomRect(world_, area);
    setStageTag(sensor, stageTag);
    addChild(sensor, zOrder);
    return sensor;
}

// Lays two rows of 48-point blocks from the lower-left corner. Three columns at (480, 0) make six
// blocks, the last one at (576, 48). In a locked world the result is an empty array and not null,
// so it can be passed to dropGround as it is.
GameObjectArray* PlatformStageLayer::addGroundStretch(eng::Vec2 corner, int columns, int stageTag) {
    constexpr float kBlock = 48;
    GameObjectArray* stretch = GameObjectArray::create(size_t(columns) * 2);
    if (!isWorldFree("falling ground")) return stretch;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < 2; ++row) {
            GroundObject* ground = GroundObject::create();
            if (!ground) continue;
            ground->setLeftBottomPostion(corner + eng::Vec2(kBlock * float(column), kBlock * float(row)));
            ground->createBox2dObjectWithEdgeShape(world_, -1, -1);
            setStageTag(ground, stageTag);
            addChild(ground, 0);
            propsArray_->addObject(ground);
            stretch->addObject(ground);
        }
    }
    return stretch;
}

void PlatformStageLayer::dropGround(GameObjectArray* blocks) {
    if (!blocks) return;
    for (GameObject* block : *blocks) {
        // Entries of another type are skipped.
        if (auto* ground = dynamic_cast<GroundObject*>(block)) ground->fall();
    }
}

SlimeObject* PlatformStageLayer::addLeapingSlime(eng::Vec2 corner, b2Vec2 velocity) {
    if (!isWorldFree("a slime")) return nullptr;
    SlimeObject* slime = SlimeObject::create();
    if (!slime) return nullptr;
    slime->initWithFile("Slime_1.png");
    slime->setLeftBottomPostion(corner);
    slime->createBox2dObjectWithPolyShape(world_, -1, -1);
    // Without friction the ground does not brake the slime's sideways speed.
    slime->setFriction(0);
    if (b2Body* body = slime->getBody()) body->SetLinearVelocity(velocity);
    addChild(slime);
    propsArray_->addObject(slime);
    return slime;
}

// The prop rises as a mere picture and normally has no body yet; onPopUpRisen gives it one when it
// arrives, so the hero cannot touch it on the way up.
void PlatformStageLayer::raisePopUp(GameObject* prop, eng::Node* parent, int zOrder, eng::Vec2 top,
                                    float seconds) {
    if (!prop || !parent) return;
    parent->addChild(prop, zOrder);
    prop->runAction(eng::Sequence::create({
        eng::MoveTo::create(seconds, top),
        eng::CallFunc::create(this, callfuncN_selector(PlatformStageLayer::onPopUpRisen)),
    }));
}

// The flower is returned while still rising, so its body may be null for the given number of
// seconds. It is not in propsArray_.
ThornyObject* PlatformStageLayer::raiseFlower(eng::Vec2 start, int stageTag, eng::Node* parent, eng::Vec2 top,
                                              float seconds) {
    ThornyObject* flower = ThornyObject::create();
    if (!flower) return nullptr;
    flower->initWithFile("Flower.png");
    flower->setPosition(start);
    setStageTag(flower, stageTag);
    raisePopUp(flower, parent, 0, top, seconds);
    return flower;
}

// A prop that already has a body keeps it, so running this twice does not create a second one. As
// a sensor the risen prop reports touches without pushing the hero.
void PlatformStageLayer::onPopUpRisen(eng::Node* node) {
    auto* prop = static_cast<GameObject*>(node);
    if (prop->getBody() || !isWorldFree("a risen prop's body")) return;
    prop->createBox2dObjectWithPolyShape(world_, -1, -1);
    prop->setSensor(true);
}

// The picture sinks over the given time, but the body jumps to the parking spot at once, so the
// prop stops touching the hero the moment it starts to go. Parking is in metres and bottom in
// points. Box2D does not allow the jump inside a step.
void PlatformStageLayer::sinkPopUp(GameObject* prop, eng::Vec2 bottom, float seconds, b2Vec2 parking) {
    if (!prop) return;
    prop->runAction(eng::MoveTo::create(seconds, bottom));
    if (b2Body* body = prop->getBody()) body->SetTransform(parking, 0);
}

// Unlike a shot, a missile has its own image and stage tag, starts from a lower-left corner and
// may hang under another node than the layer. The frame loop still looks after it through
// propsArray_.
BulletObject* PlatformStageLayer::addMissile(const char* image, eng::Vec2 corner, int stageTag,
                                             eng::Node* parent, int zOrder, b2Vec2 velocity) {
    if (!parent || !isWorldFree("a missile")) return nullptr;
    BulletObject* missile = BulletObject::create();
    if (!missile) {
        ENG_LOG_ERROR("the missile %s cannot be made", image);
        return nullptr;
    }
    missile->initWithFile(image);
    missile->setLeftBottomPostion(corner);
    missile->createBox2dObjectWithPolyShape(world_, -1, -1);
    setStageTag(missile, stageTag);
    parent->addChild(missile, zOrder);
    propsArray_->addObject(missile);
    if (b2Body* body = missile->getBody()) {
        body->SetLinearVelocity(velocity);
        body->SetAwake(true);
    }
    return missile;
}

// Gives the makers a parent even when the map could not be read.
eng::Node* PlatformStageLayer::getMapOrLayer() {
    return tileMap_ ? static_cast<eng::Node*>(tileMap_) : this;
}

void PlatformStageLayer::showBrickDestroyEffect(eng::Vec2 p) {
    if (!isWorldFree("a brick burst")) return;
    AudioManager::getSharedInstance()->playEffect("Audio_brick_broken.mp3", false);
    // Four chips fly apart from p. With p at (100, 200) the first starts at (88, 212) and is
    // thrown up and to the left.
    for (const ChipLaunch& launch : kChips) {
        GameObject* chip = GameObject::create();
        if (!chip) continue;
        makeFollower(chip, "BrickChip.png", p + launch.offset, kPlayerZOrder);
        chip->setType(GameObject::kTypeChip);
        if (b2Body* body = chip->getBody()) {
            // Made dynamic so that gravity pulls the chips down, out of the band, where
            // checkNeedDestroyProp clears them away.
            body->SetType(b2_dynamicBody);
            body->SetLinearVelocity(launch.velocity);
            body->SetAwake(true);
        }
    }
}

// A picture only: it has no body and is not in propsArray_.
GameObject* PlatformStageLayer::addPicture(const std::string& image, int zOrder) {
    GameObject* picture = GameObject::create();
    if (!picture) return nullptr;
    picture->initWithFile(image);
    addChild(picture, zOrder);
    return picture;
}

bool PlatformStageLayer::isAnyTouchOn(const eng::TouchSet& touches, const eng::Node* node) {
    for (const eng::Touch* touch : touches) {
        if (node->getBoundingBox().containsPoint(touch->getLocation())) return true;
    }
    return false;
}

// --- contacts --------------------------------------------------------------------------------

bool PlatformStageLayer::isContactFromBelow(b2Contact* contact, const eng::Sprite* prop) {
    const int points = contact->GetManifold()->pointCount;
    if (points <= 0) return false;
    b2WorldManifold manifold{};
    contact->GetWorldManifold(&manifold);
    const float centre = prop->getPositionY() / PTM_RATIO;
    for (int i = 0; i < points; ++i) {
        if (!(manifold.points[i].y < centre)) return false;
    }
    return true;
}

void PlatformStageLayer::PlayerWithPropsBeginContactCallback(GameObject*, eng::Sprite* prop,
                                                             b2Contact* contact, b2Vec2 normal) {
    switch (GameObject::typeOf(prop)) {
        case GameObject::kTypeUnknownBrick: {
            auto* brick = dynamic_cast<UnknownBrick*>(prop);
            if (!brick) return;
            const bool fromBelow = isContactFromBelow(contact, prop);
            // Direction and place must agree: a normal pointing up with the contact below the
            // centre is a knock from below, one pointing down with a contact not below it is a
            // knock from above. A brush against the side satisfies neither.
            const bool knocked =
                brick->getKnockFromAbove() ? normal.y < 0 && !fromBelow : normal.y > 0 && fromBelow;
            if (!knocked) return;
            brick->setVisible(true);
            brick->shakeIfNeeded();
            return;
        }
        case GameObject::kTypeWin:
            gotoWin();
            return;
        case GameObject::kTypeSaveFlag: {
            auto* flag = dynamic_cast<GameObject*>(prop);
            // The hero may touch the flag repeatedly; the triggered mark lets only the first touch
            // store the save point and play the sound.
            if (!flag || flag->getTriggered()) return;
            if (parentScene_) parentScene_->setSavePoint(getSaveFlagLeftBootomPoint());
            flag->setTriggered(true);
            flag->destroy(player_ ? player_->getObjectOnFoot() : nullptr, 0);
            AudioManager::getSharedInstance()->playEffect("Audio_ao.mp3", false);
            return;
        }
        default:
            return;
    }
}

// Box2D enables a contact again before each step, so a contact that must not block has to be
// disabled here every time.
void PlatformStageLayer::PlayerWithPropsPreSolveCallback(GameObject*, eng::Sprite* prop, b2Contact* contact,
                                                         b2Vec2 normal) {
    switch (GameObject::typeOf(prop)) {
        case GameObject::kTypeUnknownBrick:
            if (normal.y > 0 && isContactFromBelow(contact, prop)) return;
            // A hidden brick blocks only a hit from below; from other sides the hero passes
            // through. Begin-contact comes before pre-solve, so a brick revealed by this very
            // knock is already visible and solid.
            if (!prop->isVisible()) contact->SetEnabled(false);
            return;
        case GameObject::kTypeMonster:
            // The hero and a monster pass through each other; the contact is still reported at its
            // beginning.
            contact->SetEnabled(false);
            return;
        default:
            return;
    }
}

// Registered in initListener, so the props listener has something to call; in this class a
// bullet's hit on a prop has no effect.
void PlatformStageLayer::BulletWithPropsBeginContactCallback(GameObject*, eng::Sprite*, b2Contact*, b2Vec2) {}

void PlatformStageLayer::BulletWithPropsPreSolveCallback(GameObject*, eng::Sprite*, b2Contact*, b2Vec2) {}
