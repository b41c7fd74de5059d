/*
 * Runs a one-screen puzzle whose door opens for a key fetched outside the stage, while the nine
 * keys inside it are decoys. Props are built with a type and a stage tag; the hero's contacts are
 * matched on that pair, and the reactions queue jobs that change bodies and pictures. The carried
 * decoy is kept in heldKeyNumber_, the right key in a static flag, and picking a decoy gives up
 * the right key. Touches drag the sign's picture, and the frame update moves its body after it.
 */
#include "stages/Stage3_3Layer.h"

#include <algorithm>
#include <cstdio>

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/DelayTime.h"
#include "engine/FadeTo.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "physics/B2Tool.h"
#include "physics/Creature.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"

bool Stage3_3Layer::m_bNeedKeyInHomePage = false;
bool Stage3_3Layer::m_bActivatedRightKey = false;

namespace {

// Shares the number 1 with the first key's stage tag; the object type in the contact rules tells
// them apart.
constexpr int kJuiceTag = 1;
constexpr int kDoorTag = 0;

constexpr int kBlockZOrder = 20;
constexpr int kPropZOrder = 10;
constexpr int kHolderZOrder = 11;
constexpr int kErrorMarkZOrder = 13;

// Invisible walls over both ends of the screen's top, so nothing gets over the door.
const eng::Vec2 kCeilingWallCentres[] = {{48, 720}, {768, 720}};
const eng::Vec2 kCeilingWallSize(96, 480);

const eng::Vec2 kBlockCorner(264, 312);
const eng::Vec2 kDoorCorner(720, 96);
const eng::Vec2 kJuiceCorner(88.8f, 93.6f);
const eng::Vec2 kHolderCorner(727.2f, 475.2f);
// Upper-left of the key shown in the holder, and the centre of the wrong mark.
const eng::Vec2 kHeldKeyCorner(763.2f, 439.2f);
// The sign's centre stays inside this box while it is dragged.
const eng::Rect kBlockDragArea(144, 312, 672 - 144, 408 - 312);

// Tile positions of keys 1 to 9: two rows floating above the floor.
const eng::Vec2 kKeyTiles[Stage3_3Layer::kKeyCount] = {
    {6.2f, 10},  {10.2f, 10}, {14.2f, 10}, {18.2f, 10}, {22.2f, 10},
    {26.2f, 10}, {6.2f, 16},  {16.2f, 16}, {26.2f, 16},
};

constexpr float kWrongMarkShown = 1.0f;
constexpr float kWrongMarkFade = 1.0f;

const char* const kRightKeyImage = "Stage3_3_key_right.png";
const char* const kGoldSound = "Audio_gold.mp3";
const char* const kGearSound = "Audio_gear.mp3";

std::string keyImage(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "Stage3_3_key%d.png", n);
    return name;
}

}  // namespace

// The base constructor has already run and cleared the flag, so setting it in the body lasts.
Stage3_3Layer::Stage3_3Layer() {
    m_bNeedKeyInHomePage = true;
}

Stage3_3Layer::~Stage3_3Layer() {
    setKeyArray(nullptr);
}

void Stage3_3Layer::setKeyArray(GameObjectArray* keys) {
    eng::assignRetained(keyArray_, keys);
}

// --- building --------------------------------------------------------------------------------

void Stage3_3Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    for (const eng::Vec2& centre : kCeilingWallCentres) makePlatformObject(centre, kCeilingWallSize);

    const std::string sign = LocalizeManager::makeResourceFileName("Stage3_3_hello.png");
    setBlock(addWithBody(GameObject::create(), sign, kBlockCorner, kBlockZOrder));
    if (GameObject* door = addWithBody(GameObject::create(), "Stage3_3_door.png", kDoorCorner, kPropZOrder)) {
        door->setType(GameObject::kTypeStageProp);
        setStageTag(door, kDoorTag);
        getPropsArray()->addObject(door);
        setDoor(door);
    }
    setTouchEnabled(true);
    if (GameObject* juice =
            addWithBody(SensorObject::create(), "Stage3_3_juice.png", kJuiceCorner, kPropZOrder)) {
        setStageTag(juice, kJuiceTag);
        setPropLeft(juice);
    }
    if (GameObject* holder = addPicture("Stage3_3_key_holder.png", kHolderZOrder))
        holder->setLeftTopPostion(kHolderCorner);
    // The flag was set before this layer was built, so the carried key has to show from the start.
    // heldKeyNumber_ stays -1 for it.
    if (m_bActivatedRightKey) showInHolder(kRightKeyImage);

    // Must exist before the first makeKey, which skips a missing array. Making the keys in rising
    // order puts key n at index n - 1, where onStageKey looks it up.
    setKeyArray(GameObjectArray::create(12));
    for (int n = 1; n <= kKeyCount; ++n) makeKey(kKeyTiles[n - 1].x, kKeyTiles[n - 1].y, n);
}

GameObject* Stage3_3Layer::makeKey(float x, float y, int n) {
    if (n < 1 || n > kKeyCount) return nullptr;
    // A tile is 24 points, so key 1 at (6.2, 10) gets its lower-left corner at (148.8, 240).
    GameObject* key = addWithBody(GameObject::create(), keyImage(n), eng::Vec2(x * 24, y * 24), 0);
    if (!key) return nullptr;
    setStageTag(key, n);
    key->setType(GameObject::kTypeKey);
    // A sensor reports the touch but lets the hero pass through. refreshKeyState leaves this call
    // out, which makes the keys it puts back solid.
    key->setSensor(true);
    if (keyArray_) keyArray_->addObject(key);
    getPropsArray()->addObject(key);
    return key;
}

GameObject* Stage3_3Layer::addWithBody(GameObject* object, const std::string& image, eng::Vec2 corner,
                                       int zOrder) {
    if (!object) return nullptr;
    // The order matters: placing by a corner needs the picture's size, and the body is made from
    // the picture where it stands.
    object->initWithFile(image);
    object->setLeftBottomPostion(corner);
    object->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    addChild(object, zOrder);
    return object;
}

void Stage3_3Layer::showInHolder(const std::string& image) {
    if (!keyInHolder_) setKeyInHolder(addPicture(image, kHolderZOrder));
    if (!keyInHolder_) return;
    keyInHolder_->initWithFile(image);
    // Placed by its corner once it has its size: the key fills the holder's slot.
    keyInHolder_->setLeftTopPostion(kHeldKeyCorner);
}

// --- the frame and the sign ------------------------------------------------------------------

void Stage3_3Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    // Moving a picture does not move its Box2D body, so after the first grab the body is set again
    // each frame.
    if (!blockGrabbed_ || !block_ || !block_->getBody()) return;
    block_->getBody()->SetTransform(B2Tool::toMeters(block_->getPosition()), 0);
}

void Stage3_3Layer::touchesBegan(const eng::TouchSet& touches) {
    if (block_ && isAnyTouchOn(touches, block_)) blockGrabbed_ = true;
}

void Stage3_3Layer::touchesMoved(const eng::TouchSet& touches) {
    if (!block_) return;
    for (eng::Touch* touch : touches) {
        // Adds the finger's travel since its last event, so the sign does not jump to the finger.
        // Several touches in one event add up.
        eng::Vec2 p = block_->getPosition() + (touch->getLocation() - touch->getPreviousLocation());
        // With the sign at x 660, a move of 30 to the right gives 690, which is cut to 672.
        p.x = std::clamp(p.x, kBlockDragArea.getMinX(), kBlockDragArea.getMaxX());
        p.y = std::clamp(p.y, kBlockDragArea.getMinY(), kBlockDragArea.getMaxY());
        block_->setPosition(p);
    }
}

// --- contacts --------------------------------------------------------------------------------

void Stage3_3Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // Each row gives a type, the lowest and highest tag, and the reaction; one row serves the nine
    // keys.
    static const Rule kRules[] = {
        {GameObject::kTypeSensor, kJuiceTag, kJuiceTag, &Stage3_3Layer::onJuice},
        {GameObject::kTypeKey, 1, kKeyCount, &Stage3_3Layer::onStageKey},
        {GameObject::kTypeStageProp, kDoorTag, kDoorTag, &Stage3_3Layer::onDoor},
    };
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage3_3Layer::onJuice(const PropTouch& touch) {
    // A hidden bottle has done its work.
    if (touch.prop->isVisible()) addCachedJob(cache_job(Stage3_3Layer::leftPropHit));
}

// Box2D allows no body to be created inside a contact callback, so putting back the other keys
// waits in the job queue. The number is stored at once: if two keys are touched before the job
// runs, the later one counts as carried.
void Stage3_3Layer::onStageKey(const PropTouch& touch) {
    const int n = stageTagOf(touch.prop);
    if (!keyArray_ || size_t(n) > keyArray_->count()) return;
    keyArray_->objectAtIndex(size_t(n - 1))->destroy(getPlayer()->getObjectOnFoot(), 0);
    heldKeyNumber_ = n;
    addCachedJob(cache_job(Stage3_3Layer::refreshKeyState));
    AudioManager::getSharedInstance()->playEffect(kGoldSound);
}

void Stage3_3Layer::onDoor(const PropTouch&) {
    addCachedJob(cache_job(Stage3_3Layer::doorTouch));
}

// --- jobs ------------------------------------------------------------------------------------

void Stage3_3Layer::leftPropHit() {
    if (propLeft_) propLeft_->setVisible(false);
    gotoDead();
}

void Stage3_3Layer::refreshKeyState() {
    // Cleared before the array check, so picking a stage key costs the right key in either case.
    m_bActivatedRightKey = false;
    if (!keyArray_) return;
    for (GameObject* key : *keyArray_) {
        // A key with a body is still in place, and the one just picked stays away. With key 5 held
        // and then key 2 picked, 5 has no body and is not 2, so it comes back.
        if (key->getBody() || stageTagOf(key) == heldKeyNumber_) continue;
        // A key put back is a solid block to stand on; touching it still picks it.
        key->setVisible(true);
        key->setDestroyed(false);
        key->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    }
    showInHolder(keyImage(heldKeyNumber_));
}

void Stage3_3Layer::doorTouch() {
    AudioManager::getSharedInstance()->playEffect(kGearSound);
    // One touch uses up the right key. The flag is process-wide, so a later try at the stage needs
    // the key fetched again.
    if (m_bActivatedRightKey) {
        m_bActivatedRightKey = false;
        if (door_) door_->broken(getPropsArray(), getPlayer()->getObjectOnFoot(), 0);
        return;
    }
    if (heldKeyNumber_ == -1) return;
    if (!errorMark_) {
        setErrorMark(addPicture("Stage3_3_wrong.png", kErrorMarkZOrder));
        if (!errorMark_) return;
        errorMark_->setPosition(kHeldKeyCorner);
    }
    // Touches at 0 and 0.5 seconds give fades from 1 to 2 and from 1.5 to 2.5 seconds, both
    // working on this one opacity.
    errorMark_->setOpacity(255);
    // Earlier fades go on too: touching the door again restarts nothing.
    errorMark_->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kWrongMarkShown), eng::FadeTo::create(kWrongMarkFade, 0)}));
}

// --- the runner's view -----------------------------------------------------------------------

void Stage3_3Layer::addDumpFields(eng::TraceFields& fields) const {
    if (!keyArray_) return;
    fields.emplace_back("held_key", static_cast<long long>(heldKeyNumber_));
    fields.emplace_back("holder", keyInHolder_ ? keyInHolder_->getImageName() : std::string("none"));
    fields.emplace_back("right_key", m_bActivatedRightKey);
    fields.emplace_back("need_key", m_bNeedKeyInHomePage);
    fields.emplace_back("door", std::string(door_ && !door_->getBody() ? "open" : "shut"));
    // -1 means that no mark has been made yet; otherwise this is its present opacity.
    fields.emplace_back("wrong", static_cast<long long>(errorMark_ ? errorMark_->getOpacity() : -1));
    fields.emplace_back("juice", propLeft_ && propLeft_->isVisible());
    // Each key: "s" a floating sensor, "b" a solid block put back, "-" picked.
    std::string keys;
    for (const GameObject* key : *keyArray_) {
        const b2Body* body = key->getBody();
        // Taking key 1 and then key 4 gives "bss-sssss": 1 is back as a solid block and 4 is
        // carried.
        keys += !body ? '-' : body->GetFixtureList()->IsSensor() ? 's' : 'b';
    }
    fields.emplace_back("keys", keys);
    if (block_) {
        fields.emplace_back("block_x", double(block_->getPositionX()));
        fields.emplace_back("block_y", double(block_->getPositionY()));
        if (const b2Body* body = block_->getBody()) {
            const eng::Vec2 centre = B2Tool::toPoints(body->GetPosition());
            fields.emplace_back("block_body_x", double(centre.x));
            fields.emplace_back("block_body_y", double(centre.y));
        }
    }
}
