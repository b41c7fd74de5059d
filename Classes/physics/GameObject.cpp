/*
 * Ties a sprite to a Box2D body and carries both from creation to removal. The creators read
 * position and size from the sprite, so placing comes first; the new body is then linked and given
 * the type and sensor flag its subclass asks for. Removal has two phases: a request only sets a
 * flag or starts a timer, and update(), run after the world step, does the work, because Box2D
 * forbids destroying bodies while it steps. A break also throws chips, which are game objects with
 * bodies of their own.
 */
#include "physics/GameObject.h"

#include "app/AudioManager.h"
#include "engine/Log.h"
#include "physics/B2Tool.h"

namespace {

const char* const kChipImage = "BrickChip.png";
const char* const kBrokenSound = "Audio_brick_broken.mp3";

struct Chip {
    eng::Vec2 offset;  // points from the broken object's position
    b2Vec2 velocity;   // metres per second
};
// Left chips fly left and right ones right; the upper pair starts at 8 m/s upwards, the lower pair
// at 2 and 2.5, so the four spread apart.
const Chip kChips[] = {
    {{-12, 12}, {-3, 8}},
    {{12, 12}, {4, 8}},
    {{-12, -12}, {-4, 2}},
    {{12, -12}, {5, 2.5f}},
};

}  // namespace

bool GameObject::init() {
    if (!Sprite::init()) return false;
    setType(kTypePlain);
    return true;
}

bool GameObject::initWithImageAndType(const char* image, int type) {
    // The qualified call matters: subclasses call this method from their own init(), and a virtual
    // call would come straight back to them without end.
    if (!GameObject::init()) return false;
    if (image) initWithFile(image);
    setType(type);
    return true;
}

GameObject::~GameObject() {
    // Normally the world goes first and takes the body along; an object freed while its
    // world still steps must not leave a body that points at it.
    if (B2Tool::isBodyAlive(world_, body_)) {
        // The link is cut first because DestroyBody reports EndContact for touching fixtures, and
        // listeners must not be handed a half-destroyed object. In a locked world the body stays,
        // but without its sprite.
        B2Tool::setSpriteOfBody(body_, nullptr);
        if (!world_->IsLocked()) world_->DestroyBody(body_);
    }
}

void GameObject::setLeftBottomPostion(const eng::Vec2& corner) {
    eng::Size size = getBoundingBox().size;
    // Position is the centre of the box: a 32 by 32 sprite with its corner at (100, 50) goes to
    // (116, 66).
    setPosition(corner.x + size.width / 2, corner.y + size.height / 2);
}

void GameObject::setLeftTopPostion(const eng::Vec2& corner) {
    eng::Size size = getBoundingBox().size;
    setPosition(corner.x + size.width / 2, corner.y - size.height / 2);
}

void GameObject::setRightBottomPostion(const eng::Vec2& corner) {
    eng::Size size = getBoundingBox().size;
    setPosition(corner.x - size.width / 2, corner.y + size.height / 2);
}

void GameObject::setRightTopPostion(const eng::Vec2& corner) {
    eng::Size size = getBoundingBox().size;
    setPosition(corner.x - size.width / 2, corner.y - size.height / 2);
}

eng::Size GameObject::bodySize(float width, float height) const {
    // Width alone decides: a negative one discards the given height too, and zero counts as a real
    // size.
    return width >= 0 ? eng::Size(width, height) : getBoundingBox().size;
}

void GameObject::attachBody(b2World* world, b2Body* body) {
    body_ = body;
    world_ = world;
    B2Tool::setSpriteOfBody(body_, this);
}

void GameObject::adoptBody(b2World* world, b2Body* body) {
    // Linking comes first, since setSensor() works on body_ and would only log a warning without
    // it.
    attachBody(world, body);
    body_->SetType(static_cast<b2BodyType>(getBodyType()));
    setSensor(getSensor());
}

void GameObject::createBox2dObjectWithPolyShape(b2World* world, float width, float height) {
    adoptBody(world, B2Tool::createBodyWithPolyShape(world, getPosition(), bodySize(width, height)));
}

void GameObject::createBox2dObjectWithEdgeShape(b2World* world, float width, float height) {
    adoptBody(world, B2Tool::createBodyWithEdgeShape(world, getPosition(), bodySize(width, height)));
}

void GameObject::createBox2dObjectWithCircleShape(b2World* world) {
    adoptBody(world, B2Tool::createBodyWithCircleShape(world, getPosition(), getBoundingBox().size));
}

void GameObject::setSensor(bool sensor) {
    if (!body_) {
        ENG_LOG_WARN("Sensor set not well");
        return;
    }
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetSensor(sensor);
}

void GameObject::setFriction(float friction) {
    if (!body_) return;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetFriction(friction);
}

void GameObject::setType(int type) {
    // Type 4 with stage tag 7 gives 4 * 65536 + 7 = 262151; shifting right by 16 returns 4.
    setTag((type << 16) | (getTag() & 0xFFFF));
}

void GameObject::updatePostion(bool fromBody) {
    if (!body_) return;
    if (fromBody) {
        setPosition(B2Tool::toPoints(body_->GetPosition()));
    } else {
        // SetTransform is illegal while the world is locked, so this direction must run outside
        // the step.
        body_->SetTransform(B2Tool::toMeters(getPosition()), 0);
    }
}

void GameObject::update() {
    // Leaving the arrays may drop the last references to this object.
    retain();
    brokenInUpdate();
    destroyInUpdate();
    // Must stay last: the count can reach zero here and free the object.
    release();
}

// Running timers count as well as flags, so a delayed request blocks others from the moment it is
// made.
bool GameObject::isRemovalPending() const {
    return destroyPending_ || breakPending_ || isScheduled(schedule_selector(GameObject::destroyInDelay)) ||
           isScheduled(schedule_selector(GameObject::brokenInDelay));
}

void GameObject::destroy(SpriteArray* removal, float delay) {
    // Stages call this on every touch: the first call decides.
    if (destroyed_ || isRemovalPending()) return;
    // A plain pointer, not retained: the array must still exist when update() carries out the
    // removal.
    removalArray_ = removal;
    if (delay == 0) {
        destroyPending_ = true;
    } else {
        scheduleOnce(schedule_selector(GameObject::destroyInDelay), delay);
    }
}

void GameObject::broken(GameObjectArray* chips, SpriteArray* removal, float delay) {
    if (destroyed_ || isRemovalPending()) return;
    chipArray_ = chips;
    removalArray_ = removal;
    if (delay == 0) {
        breakPending_ = true;
    } else {
        scheduleOnce(schedule_selector(GameObject::brokenInDelay), delay);
    }
}

void GameObject::destroyInDelay(float) {
    // The timer only raises the flag; the body still goes in the next update().
    destroyPending_ = true;
}

void GameObject::brokenInDelay(float) {
    breakPending_ = true;
}

void GameObject::destroyInUpdate() {
    if (!destroyPending_) return;
    destroyPending_ = false;
    vanish();
}

void GameObject::brokenInUpdate() {
    if (!breakPending_) return;
    breakPending_ = false;
    if (breakSound_) AudioManager::getSharedInstance()->playEffect(kBrokenSound);
    // Runs before vanish(), while the object is still in place.
    throwChips();
    if (chipArray_) chipArray_->removeObject(this);
    vanish();
}

void GameObject::vanish() {
    if (removalArray_) removalArray_->removeObject(this);
    // The body still names this object here, so listeners called by DestroyBody for ending
    // contacts can find both sides. The pointer is cleared only afterwards.
    if (world_ && body_) world_->DestroyBody(body_);
    body_ = nullptr;
    setVisible(false);
    destroyed_ = true;
}

void GameObject::throwChips() {
    // A chip nobody holds would leave its body behind in the world.
    if (!world_ || (!chipArray_ && !getParent())) return;
    eng::Vec2 origin = getPosition();
    for (const Chip& spec : kChips) {
        GameObject* chip = GameObject::create();
        chip->initWithFile(kChipImage);
        chip->setType(kTypeChip);
        // Placed before the body is made, because the creator reads the sprite's position; -1 then
        // takes the size of the chip picture.
        chip->setPosition(origin + spec.offset);
        chip->createBox2dObjectWithPolyShape(world_, -1, -1);
        // A plain GameObject gets a static body, and Box2D ignores a velocity set on one, so the
        // switch to dynamic must come first.
        chip->getBody()->SetType(b2_dynamicBody);
        chip->getBody()->SetLinearVelocity(spec.velocity);
        if (chipArray_) chipArray_->addObject(chip);
        if (getParent()) getParent()->addChild(chip, kChipZOrder);
    }
}
