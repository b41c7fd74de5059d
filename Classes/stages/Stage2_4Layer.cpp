/*
 * Lets a picture be dragged freely while its physics body follows in the frame update.
 * initStageProps builds the sign and stores it in block_, which the touch handlers, update and the
 * dump share. touchesBegan sets blockGrabbed_, touchesMoved shifts the picture, and update, after
 * the base frame, has the body chase it. Picture and body can therefore stand apart, so the dump
 * gives both positions.
 */
#include "stages/Stage2_4Layer.h"

#include "app/LocalizeManager.h"
#include "physics/B2Tool.h"
#include "stage/PropRule.h"

namespace {

constexpr int kBlockZOrder = 10;
constexpr int kCaptionZOrder = 20;
const eng::Vec2 kBlockCorner(192, 192);
const eng::Vec2 kCaptionCentre(408, 48);
// The lady's own corner is (384, 240), so she starts 48 points directly above this one.
const eng::Vec2 kLadyBrickCorner(384, 192);

}  // namespace

// --- building --------------------------------------------------------------------------------

void Stage2_4Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    // A picture that cannot be made leaves block_ null, and the touch handlers then do nothing.
    if (GameObject* block =
            addPicture(LocalizeManager::makeResourceFileName("Stage2_4_hello.png"), kBlockZOrder)) {
        block->setLeftBottomPostion(kBlockCorner);
        block->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        setBlock(block);
    }
    if (GameObject* caption =
            addPicture(LocalizeManager::makeResourceFileName("Stage2_4_lbl.png"), kCaptionZOrder))
        caption->setPosition(kCaptionCentre);
    if (GameObject* brick = addPicture("UnknownBrickOver.png", 0)) {
        brick->setLeftBottomPostion(kLadyBrickCorner);
        brick->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        setStageTag(brick, kLadyBrickTag);
    }
    setTouchEnabled(true);
}

// --- the sign --------------------------------------------------------------------------------

void Stage2_4Layer::touchesBegan(const eng::TouchSet& touches) {
    // Set only while block_ exists; update relies on this and passes block_ on unchecked.
    if (block_ && isAnyTouchOn(touches, block_)) blockGrabbed_ = true;
}

void Stage2_4Layer::touchesMoved(const eng::TouchSet& touches) {
    if (!block_) return;
    // Movements add up: two fingers that each move 10 points right shift the sign by 20.
    for (eng::Touch* touch : touches)
        block_->setPosition(block_->getPosition() + (touch->getLocation() - touch->getPreviousLocation()));
}

void Stage2_4Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    if (blockGrabbed_) chasePicture(block_, dt);
}

// --- contacts --------------------------------------------------------------------------------

void Stage2_4Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    // A prop that is not a GameObject skips the sensor step but still reaches the base rules.
    if (auto* object = dynamic_cast<GameObject*>(prop)) spendTouchedSensor(object);
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

// --- the runner's view -----------------------------------------------------------------------

void Stage2_4Layer::addDumpFields(eng::TraceFields& fields) const {
    fields.emplace_back("grabbed", blockGrabbed_);
    if (!block_) return;
    fields.emplace_back("block_x", double(block_->getPositionX()));
    fields.emplace_back("block_y", double(block_->getPositionY()));
    const b2Body* body = block_->getBody();
    if (!body) return;
    const eng::Vec2 centre = B2Tool::toPoints(body->GetPosition());
    fields.emplace_back("block_body_x", double(centre.x));
    fields.emplace_back("block_body_y", double(centre.y));
    fields.emplace_back("block_body",
                        std::string(body->GetType() == b2_kinematicBody ? "kinematic" : "static"));
    // Velocity stays in Box2D's metres per second, while the centre above was converted to points.
    fields.emplace_back("block_vx", double(body->GetLinearVelocity().x));
    fields.emplace_back("block_vy", double(body->GetLinearVelocity().y));
}
