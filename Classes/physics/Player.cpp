/*
 * Turns the commands stored in the hero into body velocities and looping poses. The body is made
 * first, then the animations, and later pose changes pick among those. Each update() handles the
 * jump before the direction, and both work through setVelocity() and showAnimation(). The air
 * state links this to the contacts: jump() sets it to 1, and the platform listener puts it back to
 * 0 on landing, calls idle(true) and fills the on-foot array that jumping and walking read.
 */
#include "physics/Player.h"

#include <vector>

#include "app/AudioManager.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/SpriteFrameCache.h"
#include "physics/B2Tool.h"
#include "physics/GB2ShapeCache.h"
#include "physics/JumpListener.h"

namespace {

const char* const kAtlas = "Hero_image.plist";
const char* const kShapeFile = "Hero.plist";
const char* const kShape = "Hero_idle";
const char* const kFirstFrame = "Hero_idle_right.png";
const char* const kJumpSound = "Audio_jump.mp3";
// The outline "Hero.plist" is drawn for, for a hero whose file is missing.
const eng::Size kFallbackBody(28, 44);

// A repeat-forever animation of atlas frames.
eng::Action* makeAnimation(std::initializer_list<const char*> frames, float delay) {
    std::vector<eng::SpriteFrame*> shown;
    for (const char* name : frames)
        shown.push_back(eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name));
    return eng::RepeatForever::create(eng::Animate::create(eng::Animation::create(shown, delay)));
}

}  // namespace

bool Player::init() {
    if (!Creature::init()) return false;
    setType(kTypePlayer);
    // He starts as if in the air, so the first ground he meets counts as a landing, which brings
    // the idle pose and allows jumping.
    setAirState(1);
    // The atlas has to be loaded before the next line, and later buildAnimations(), look up frames
    // by name.
    eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kAtlas);
    initWithSpriteFrameName(kFirstFrame);
    AudioManager::getSharedInstance()->preloadEffect(kJumpSound);
    return true;
}

Player::~Player() {
    for (eng::Action** slot : {&idleLeftAction_, &idleRightAction_, &walkLeftAction_, &walkRightAction_,
                               &jumpLeftAction_, &jumpRightAction_, &deadLeftAction_, &deadRightAction_})
        eng::assignRetained(*slot, static_cast<eng::Action*>(nullptr));
}

void Player::createPlayerBox2dObjectWithPolyShape(b2World* world) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = B2Tool::toMeters(getPosition());
    // The contact listener reads a manifold's local normal as a world direction, which holds only
    // while bodies do not turn.
    def.fixedRotation = true;
    b2Body* body = world->CreateBody(&def);
    GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
    shapes->addShapesWithFile(kShapeFile);
    shapes->addFixturesToBody(body, kShape);
    attachBody(world, body);
    // Checked after attachBody(), since the fallback reaches the body through getBody(). Without a
    // fixture he would touch nothing and fall through the ground.
    if (!body->GetFixtureList()) addFallbackFixture();
    buildAnimations();
}

void Player::addFallbackFixture() {
    ENG_LOG_ERROR("%s gives the hero no outline; using a %g x %g point box", kShapeFile, kFallbackBody.width,
                  kFallbackBody.height);
    b2PolygonShape box;
    // SetAsBox takes half extents in metres, hence 28 / 2 = 14 points across and 44 / 2 = 22
    // points up before the division.
    box.SetAsBox(kFallbackBody.width / 2 / PTM_RATIO, kFallbackBody.height / 2 / PTM_RATIO);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1.0f;
    getBody()->CreateFixture(&fixture);
}

void Player::buildAnimations() {
    setWalkLeftAction(makeAnimation({"Hero_walk_left_1.png", "Hero_walk_left_2.png"}, 0.2f));
    setWalkRightAction(makeAnimation({"Hero_walk_right_1.png", "Hero_walk_right_2.png"}, 0.2f));
    setJumpLeftAction(makeAnimation({"Hero_jump_left.png"}, 1.0f));
    setJumpRightAction(makeAnimation({"Hero_jump_right.png"}, 1.0f));
    setIdleLeftAction(makeAnimation({"Hero_idle_left.png"}, 1.0f));
    setIdleRightAction(makeAnimation({"Hero_idle_right.png"}, 1.0f));
    setDeadLeftAction(makeAnimation({"Hero_cry_left.png"}, 1.0f));
    setDeadRightAction(makeAnimation({"Hero_cry_right.png"}, 1.0f));
}

void Player::update() {
    if (dead_ || !controlEnabled_) return;
    // The jump goes first so that the walk below already sees air state 1: it picks the jump pose
    // and drops the ground's speed. Jumping right off a platform moving at 2 m/s, he goes from 9
    // to 7 m/s in this frame.
    if (jumpCommand_ == 1) {
        jump();
        idleShown_ = false;
    }
    if (direction_ == kDirectionLeft) {
        moveLeft();
        idleShown_ = false;
    } else if (direction_ == kDirectionRight) {
        moveRight();
        idleShown_ = false;
    } else {
        idle(false);
        // From the next frame on idle(false) returns early and no longer zeroes his speed, so
        // friction can carry him along with a moving platform.
        idleShown_ = true;
    }
}

void Player::moveLeft() {
    walk(-walkSpeed_, walkLeftAction_, jumpLeftAction_, false);
}

void Player::moveRight() {
    walk(walkSpeed_, walkRightAction_, jumpRightAction_, true);
}

void Player::walk(float speed, eng::Action* walkAction, eng::Action* airAction, bool facingRight) {
    if (dead_) return;
    // He walks at his speed over whatever carries him, a moving platform as well as the ground.
    const float velocityX = speed + groundVelocityX();
    b2Vec2 velocity = getVelocity();
    // Landing zeroes his speed through idle(true), so a held direction gets past this test in the
    // next frame and the walk pose replaces the jump pose.
    if (velocity.x == velocityX) return;
    setVelocity(b2Vec2(velocityX, velocity.y));
    // A push or the ground's own motion changes his speed in many steps, so this runs again
    // and again while walking: a pose that already shows must not start over, or the walk
    // cycle never gets past its first frame.
    eng::Action* pose = getAirState() != 0 ? airAction : walkAction;
    if (!pose || pose->getTarget() != this) showAnimation(pose);
    facingRight_ = facingRight;
}

// Gives the walk its base speed: on a platform moving right at 2 m/s, walking left comes to -7 + 2
// = -5 m/s. The test is the body's type, so a dynamic body at rest ends the search with its 0.
float Player::groundVelocityX() const {
    if (getAirState() != 0) return 0;
    for (eng::Sprite* sprite : *getObjectOnFoot()) {
        auto* ground = dynamic_cast<GameObject*>(sprite);
        b2Body* body = ground ? ground->getBody() : nullptr;
        if (body && body->GetType() != b2_staticBody) return body->GetLinearVelocity().x;
    }
    return 0;
}

void Player::jump() {
    // Both tests matter. Air state 1 refuses a second jump while the old ground may still be in
    // the array; the empty array refuses one after he walks off a ledge, which does not set the
    // air state here.
    if (dead_ || getAirState() != 0 || getObjectOnFoot()->empty()) return;
    AudioManager::getSharedInstance()->playEffect(kJumpSound);
    setVelocity(b2Vec2(getVelocity().x, kJumpSpeed));
    showAnimation(facingRight_ ? jumpRightAction_ : jumpLeftAction_);
    setAirState(1);
    if (jumpListener_) jumpListener_->playerJumped();
}

void Player::idle(bool force) {
    if (dead_) return;
    // A landing needs force: a jump without a direction has already set this flag in the air, and
    // the jump pose would otherwise stay.
    if (idleShown_ && !force) return;
    setVelocity(b2Vec2(0, getVelocity().y));
    if (getAirState() == 1) {
        showAnimation(facingRight_ ? jumpRightAction_ : jumpLeftAction_);
    } else {
        showAnimation(facingRight_ ? idleRightAction_ : idleLeftAction_);
    }
}

void Player::dead() {
    // Set first, and for good here: a later landing calls idle(true), which then returns and
    // leaves the crying pose alone. The vertical speed is kept, so he still falls.
    dead_ = true;
    setVelocity(b2Vec2(0, getVelocity().y));
    showAnimation(facingRight_ ? deadRightAction_ : deadLeftAction_);
}

void Player::setVelocity(const b2Vec2& velocity) {
    b2Body* body = getBody();
    if (!body) return;
    body->SetLinearVelocity(velocity);
    if (velocity.x != 0 || velocity.y != 0) body->SetAwake(true);
}

b2Vec2 Player::getVelocity() const {
    return getBody() ? getBody()->GetLinearVelocity() : b2Vec2_zero;
}

void Player::showAnimation(eng::Action* action) {
    // Stops whatever else runs on the hero too, not just the previous pose.
    stopAllActions();
    if (action) runAction(action);
}

// Like the seven setters below, this only swaps the stored action; a pose already running stays
// until the next showAnimation().
void Player::setIdleLeftAction(eng::Action* action) {
    eng::assignRetained(idleLeftAction_, action);
}
void Player::setIdleRightAction(eng::Action* action) {
    eng::assignRetained(idleRightAction_, action);
}
void Player::setWalkLeftAction(eng::Action* action) {
    eng::assignRetained(walkLeftAction_, action);
}
void Player::setWalkRightAction(eng::Action* action) {
    eng::assignRetained(walkRightAction_, action);
}
void Player::setJumpLeftAction(eng::Action* action) {
    eng::assignRetained(jumpLeftAction_, action);
}
void Player::setJumpRightAction(eng::Action* action) {
    eng::assignRetained(jumpRightAction_, action);
}
void Player::setDeadLeftAction(eng::Action* action) {
    eng::assignRetained(deadLeftAction_, action);
}
void Player::setDeadRightAction(eng::Action* action) {
    eng::assignRetained(deadRightAction_, action);
}
