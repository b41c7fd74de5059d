/*
 * Runs a one-screen stage in which two monsters walk in from the edges and the hero must not touch
 * them. Contacts go through a rule table to small reactions, which queue jobs for walls and props
 * but end the game at once for monsters. Each update compares the left monster's position with a
 * fixed line and, past it, bursts the walls raised so far and sends the monsters behind them
 * charging. Touches are tested against the monsters' faces, and the second face tapped wins. The
 * wall arrays and the crashed and killed flags carry the state between these paths.
 */
#include "stages/Stage2_3Layer.h"

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/Trace.h"
#include "physics/MonsterObject.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"
#include "physics/UnknownBrick.h"

namespace {

// Reactions are chosen by type and tag together. The two wall tags match no rule, so touching a
// wall is left to the base class alone.
constexpr int kLeftPropTag = 0;
constexpr int kRightPropTag = 1;
constexpr int kLeftBrickTag = 2;
constexpr int kRightBrickTag = 3;
constexpr int kLeftWallTag = 4;
constexpr int kRightWallTag = 5;

constexpr int kPropZOrder = 10;
constexpr float kGround = 96;

const char* const kHorseImage = "Caonima_toright.png";
const char* const kAngryImage = "Caonima_toright_angry.png";
const char* const kCryImage = "Caonima_toright_cry.png";
const char* const kHurtSound = "Audio_cnm_hurt.mp3";

// The monster's box is narrower than its picture: only its legs and body touch.
constexpr float kHorseBodyWidth = 100;
constexpr float kHorseBodyHeight = 379;
constexpr float kWalkSpeed = 1;
constexpr float kChargeSpeed = 8;

// The face on a right-facing picture: 80 from its left, 190 up, 100 x 160.
constexpr float kFaceLeft = 80;
constexpr float kFaceBottom = 190;
constexpr float kFaceWidth = 100;
constexpr float kFaceHeight = 160;

constexpr float kLeftWallX = 216;
constexpr float kRightWallX = 552;
constexpr float kWallBrickSize = 48;
constexpr int kWallBricks = 8;
// Chips fly from this height of a bursting wall.
constexpr float kBurstY = 360;
// The walls burst when the left monster's right edge passes this line.
constexpr float kWallCrashLine = 204;

// Places object by its lower-left corner, or by its lower-right one.
void standOn(GameObject* object, const eng::Vec2& corner, bool byLeftCorner) {
    if (byLeftCorner) {
        object->setLeftBottomPostion(corner);
    } else {
        object->setRightBottomPostion(corner);
    }
}

void moveAt(GameObject* object, float vx) {
    // A monster that is null or has no body is skipped, so callers need not check. The vertical
    // speed is set to zero as well.
    if (b2Body* body = object ? object->getBody() : nullptr) body->SetLinearVelocity(b2Vec2(vx, 0));
}

double speedOf(const GameObject* object) {
    const b2Body* body = object ? object->getBody() : nullptr;
    return body ? body->GetLinearVelocity().x : 0.0;
}

long long standingBricks(const GameObjectArray* wall) {
    long long standing = 0;
    // Destroyed bricks stay in the wall's array, so they are skipped here; a wall not built yet
    // counts as 0.
    if (wall) {
        for (const GameObject* brick : *wall) standing += !brick->isDestroyed();
    }
    return standing;
}

}  // namespace

Stage2_3Layer::~Stage2_3Layer() {
    // Passing null drops the layer's hold on the arrays. The monsters and props are plain pointers
    // to children and need no release here.
    setLeftWallArray(nullptr);
    setRightWallArray(nullptr);
}

void Stage2_3Layer::setLeftWallArray(GameObjectArray* wall) {
    eng::assignRetained(leftWallArray_, wall);
}

void Stage2_3Layer::setRightWallArray(GameObjectArray* wall) {
    eng::assignRetained(rightWallArray_, wall);
}

// --- building --------------------------------------------------------------------------------

void Stage2_3Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    if (GameObject* hello = GameObject::create()) {
        hello->initWithFile(LocalizeManager::makeResourceFileName("Stage2_3_hello.png"));
        hello->setLeftBottomPostion(eng::Vec2(290.4f, 336));
        addChild(hello, kPropZOrder);
    }
    setHorseToRight(addHorse(eng::Vec2(0, kGround), true, kWalkSpeed));
    setHorseToLeft(addHorse(eng::Vec2(getMapSize().width, kGround), false, -kWalkSpeed));
    // The left prop is placed by its lower-right corner and the right one by its lower-left, so
    // the ground between them, from 312 to 504, stays free whatever the width of their pictures.
    setPropLeft(addProp("Stage2_3_prop1.png", eng::Vec2(312, kGround), false, kLeftPropTag));
    setPropRight(addProp("Stage2_3_prop2.png", eng::Vec2(504, kGround), true, kRightPropTag));
    addQuestionBrick(eng::Vec2(336, 216), kLeftBrickTag);
    addQuestionBrick(eng::Vec2(432, 216), kRightBrickTag);
    setTouchEnabled(true);
}

GameObject* Stage2_3Layer::addHorse(const eng::Vec2& corner, bool fromLeft, float vx) {
    MonsterObject* horse = MonsterObject::create();
    if (!horse) return nullptr;
    horse->initWithFile(kHorseImage);
    // The left one stands just outside the left edge, the right one just outside the right.
    standOn(horse, corner, !fromLeft);
    horse->createBox2dObjectWithPolyShape(getWorld(), kHorseBodyWidth, kHorseBodyHeight);
    // A kinematic body keeps the speed it is given, since neither gravity nor collisions change
    // it. That is why one call to moveAt is enough to keep the monster walking.
    if (b2Body* body = horse->getBody()) body->SetType(b2_kinematicBody);
    moveAt(horse, vx);
    horse->setSensor(true);
    if (!fromLeft) horse->setScaleX(-1);
    addChild(horse, kPropZOrder);
    getPropsArray()->addObject(horse);
    return horse;
}

GameObject* Stage2_3Layer::addProp(const char* image, const eng::Vec2& corner, bool byLeftCorner, int tag) {
    SensorObject* prop = SensorObject::create();
    if (!prop) return nullptr;
    prop->initWithFile(image);
    standOn(prop, corner, byLeftCorner);
    prop->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    setStageTag(prop, tag);
    addChild(prop, kPropZOrder);
    return prop;
}

void Stage2_3Layer::addQuestionBrick(const eng::Vec2& corner, int tag) {
    UnknownBrick* brick = UnknownBrick::create();
    if (!brick) return;
    brick->setLeftBottomPostion(corner);
    brick->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    setStageTag(brick, tag);
    addChild(brick, kPropZOrder);
}

// --- contacts --------------------------------------------------------------------------------

void Stage2_3Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // Each row holds a type, a first and a last tag, and the reaction. addHorse sets no stage tag,
    // so the monsters' row takes the whole tag range instead of one value.
    static const Rule kRules[] = {
        {GameObject::kTypeUnknownBrick, kLeftBrickTag, kLeftBrickTag, &Stage2_3Layer::onLeftBrick},
        {GameObject::kTypeUnknownBrick, kRightBrickTag, kRightBrickTag, &Stage2_3Layer::onRightBrick},
        {GameObject::kTypeSensor, kLeftPropTag, kLeftPropTag, &Stage2_3Layer::onLeftProp},
        {GameObject::kTypeSensor, kRightPropTag, kRightPropTag, &Stage2_3Layer::onRightProp},
        {GameObject::kTypeMonster, 0, kLastStageTag, &Stage2_3Layer::onHorse},
    };
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage2_3Layer::onLeftBrick(const PropTouch& touch) {
    auto* brick = dynamic_cast<UnknownBrick*>(touch.prop);
    // Only a knock with an upward normal counts, not a touch from the side. The wall is queued and
    // not built here because Box2D does not allow bodies to be created inside a contact callback.
    if (brick && !brick->isUsedUp() && touch.normal.y > 0)
        addCachedJob(cache_job(Stage2_3Layer::showLeftWall));
}

void Stage2_3Layer::onRightBrick(const PropTouch& touch) {
    auto* brick = dynamic_cast<UnknownBrick*>(touch.prop);
    if (brick && !brick->isUsedUp() && touch.normal.y > 0)
        addCachedJob(cache_job(Stage2_3Layer::showRightWall));
}

void Stage2_3Layer::onLeftProp(const PropTouch&) {
    // A prop that was already hit is hidden, so touching it again queues nothing.
    if (propLeft_ && propLeft_->isVisible()) addCachedJob(cache_job(Stage2_3Layer::leftPropHit));
}

void Stage2_3Layer::onRightProp(const PropTouch&) {
    if (propRight_ && propRight_->isVisible()) addCachedJob(cache_job(Stage2_3Layer::rightPropHit));
}

void Stage2_3Layer::onHorse(const PropTouch&) {
    gotoDead();
}

// --- jobs --------------------------------------------------------------------------------------

void Stage2_3Layer::showLeftWall() {
    // The brick stays knockable through its shake, so this can be queued more than once;
    // a second wall would orphan the first, which then never bursts.
    if (!leftWallArray_) setLeftWallArray(buildWall(kLeftWallX, kLeftWallTag));
}

void Stage2_3Layer::showRightWall() {
    // The array stays set even after the burst, so later knocks cannot raise this wall again.
    if (!rightWallArray_) setRightWallArray(buildWall(kRightWallX, kRightWallTag));
}

// Stacks the bricks upward in steps of 48: the first stands at 96, the eighth at 96 + 7 * 48 =
// 432, which puts the top at 480. A brick that cannot be created leaves a gap, so the array may
// hold fewer than eight. The callers keep the array through the retaining setters.
GameObjectArray* Stage2_3Layer::buildWall(float x, int tag) {
    GameObjectArray* wall = GameObjectArray::create(kWallBricks);
    for (int i = 0; i < kWallBricks; ++i) {
        GameObject* brick = GameObject::create();
        if (!brick) continue;
        brick->initWithFile("UnknownBrickOver.png");
        brick->setLeftBottomPostion(eng::Vec2(x, kGround + kWallBrickSize * float(i)));
        brick->setType(GameObject::kTypeStageProp);
        brick->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
        setStageTag(brick, tag);
        addChild(brick);
        getPropsArray()->addObject(brick);
        wall->addObject(brick);
    }
    return wall;
}

void Stage2_3Layer::leftPropHit() {
    propHit(propLeft_);
}

void Stage2_3Layer::rightPropHit() {
    propHit(propRight_);
}

void Stage2_3Layer::propHit(GameObject* prop) {
    if (prop) prop->setVisible(false);
    gotoDead();
}

// --- the monsters ------------------------------------------------------------------------------

void Stage2_3Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    if (!horseToRight_) return;
    const float x = horseToRight_->getPositionX();
    const float w = horseToRight_->getBoundingBox().size.width;
    // The position is taken as the middle of the picture, so half the width is added to get the
    // right edge: with a width of 200 the line at 204 is passed once x exceeds 104. That is 12
    // short of the left wall at 216. The check stays true while the monster is beyond the line, so
    // a wall raised late bursts at the next update.
    if (x + w * 0.5f > kWallCrashLine) wallCrash();
}

void Stage2_3Layer::wallCrash() {
    // A wall not raised yet is passed over without setting its flag, so it can still burst later.
    // Each wall is paired with the monster coming from its own side, yet both wait for the left
    // monster to pass the line. A monster whose wall was never raised does not charge.
    if (leftWallArray_ && !leftWallArray_->empty() && !leftWallCrashed_) {
        leftWallCrashed_ = true;
        burstWall(leftWallArray_, kLeftWallX, horseToRight_, kChargeSpeed);
    }
    if (rightWallArray_ && !rightWallArray_->empty() && !rightWallCrashed_) {
        rightWallCrashed_ = true;
        burstWall(rightWallArray_, kRightWallX, horseToLeft_, -kChargeSpeed);
    }
}

void Stage2_3Layer::burstWall(GameObjectArray* wall, float x, GameObject* horse, float vx) {
    AudioManager::getSharedInstance()->playEffect(kHurtSound);
    // The hero may be standing on one of these bricks, so destroy is given the list of objects
    // under his feet; it is null when there is no hero.
    SpriteArray* onFoot = getPlayer() ? getPlayer()->getObjectOnFoot() : nullptr;
    for (GameObject* brick : *wall) brick->destroy(onFoot, 0);
    showBrickDestroyEffect(eng::Vec2(x, kBurstY));
    setHorseMood(horse, kAngryImage, vx);
}

// Each touch is tested against both monsters, so two fingers landing together can win at once;
// after that the remaining touches are ignored. In the killed flags, right and left name the
// direction a monster walks, not the side it comes from.
void Stage2_3Layer::touchesBegan(const eng::TouchSet& touches) {
    for (eng::Touch* touch : touches) {
        if (isGameOver()) return;
        // The view never moves, so screen and layer coordinates agree.
        const eng::Vec2 p = touch->getLocation();
        if (tapFace(horseToRight_, kFaceLeft, p, rightHorseKilled_)) horseKilled();
        // The other one is mirrored: its face is on its left.
        if (tapFace(horseToLeft_, 0, p, leftHorseKilled_)) horseKilled();
    }
}

// The face is worked out from the monster's current box, so it moves along with it. With the box's
// lower-left corner at (200, 96) and faceLeft 80, it spans 280 to 380 across and 286 to 446 up. A
// monster already tapped returns false, so it cannot cry or count twice.
bool Stage2_3Layer::tapFace(GameObject* horse, float faceLeft, const eng::Vec2& p, bool& killed) {
    if (!horse || killed) return false;
    const eng::Rect box = horse->getBoundingBox();
    const eng::Rect face(box.getMinX() + faceLeft, box.getMinY() + kFaceBottom, kFaceWidth, kFaceHeight);
    if (!face.containsPoint(p)) return false;
    killed = true;
    setHorseMood(horse, kCryImage, 0);
    return true;
}

void Stage2_3Layer::horseKilled() {
    AudioManager::getSharedInstance()->playEffect(kHurtSound);
    // tapFace sets the flag before this runs, so the second tap finds both set, whichever monster
    // was first.
    if (rightHorseKilled_ && leftHorseKilled_) gotoWin();
}

void Stage2_3Layer::setHorseMood(GameObject* horse, const char* image, float vx) {
    if (!horse) return;
    // The body is not rebuilt here, so moveAt acts on the one made in addHorse.
    horse->initWithFile(image);
    moveAt(horse, vx);
    eng::Trace::getInstance().emit("horse",
                                   {{"which", std::string(horse == horseToRight_ ? "toRight" : "toLeft")},
                                    {"image", std::string(image)},
                                    {"vx", double(vx)}});
}

void Stage2_3Layer::gotoDead() {
    // Monster touches and prop hits both come through here, so either kind of death halts both
    // monsters.
    moveAt(horseToRight_, 0);
    moveAt(horseToLeft_, 0);
    PlatformStageLayer::gotoDead();
}

void Stage2_3Layer::addDumpFields(eng::TraceFields& fields) const {
    // The speeds are read from the bodies, so a negative value means moving left.
    fields.emplace_back("to_right_vx", speedOf(horseToRight_));
    fields.emplace_back("to_left_vx", speedOf(horseToLeft_));
    fields.emplace_back("right_horse_killed", rightHorseKilled_);
    fields.emplace_back("left_horse_killed", leftHorseKilled_);
    fields.emplace_back("left_wall", standingBricks(leftWallArray_));
    fields.emplace_back("right_wall", standingBricks(rightWallArray_));
}
