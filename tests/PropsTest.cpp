/*
 * Checks the objects a stage is made of: the type, body and sensor flag of each class, how
 * question bricks spend their knocks, and how sensors, platforms, falling ground and coins behave.
 * Objects are put straight into the test world without a stage, and knocks, falls and pick-ups are
 * called by hand instead of coming from contacts. Frames are then advanced so that shakes, rising
 * coins and the physics can run. Timings are in frames, so changing the length of an animation
 * means changing the counts here.
 */
#include "PhysicsTest.h"
#include "engine/LabelTTF.h"
#include "physics/B2Tool.h"
#include "physics/BrickObject.h"
#include "physics/BulletObject.h"
#include "physics/FloatPlatform.h"
#include "physics/GoldObject.h"
#include "physics/GroundObject.h"
#include "physics/MonsterObject.h"
#include "physics/ScaleUnknownBrick.h"
#include "physics/SensorObject.h"
#include "physics/SlimeObject.h"
#include "physics/ThornyObject.h"
#include "physics/UnknownBrickDelegate.h"
#include "physics/WinObject.h"

namespace {

using PropsTest = PhysicsTest;

class ActivationCounter : public UnknownBrickDelegate {
public:
    void onActivate(UnknownBrick* brick) override {
        ++count;
        last = brick;
    }
    int count = 0;
    UnknownBrick* last = nullptr;
};

size_t coinsOn(const UnknownBrick* brick) {
    // Counts all children, which works because coins are the only ones a brick gets here. Its
    // letter is added to the scene instead.
    return brick->getChildrenCount();
}

// Most question bricks are not in the props array: their picture is free to shake.
template <class T>
T* addBrick(eng::Node* parent, b2World* world) {
    T* brick = T::create();
    brick->setContentSize(eng::Size(48, 48));
    brick->setPosition(240, 216);
    // The position is set before the body is made, so that the body is created at the brick's
    // place.
    brick->createBox2dObjectWithPolyShape(world, -1, -1);
    parent->addChild(brick);
    return brick;
}

// What the stage contact rules switch on: type, body type and sensor flag of each class.
TEST_F(PropsTest, EachClassHasItsTypeBodyAndSensor) {
    struct Case {
        GameObject* object;
        int type;
        b2BodyType body;
        bool sensor;
    };
    // Both question bricks share type 5, so contact code cannot tell them apart by type alone.
    const Case cases[] = {
        {GroundObject::create(), 2, b2_staticBody, false},
        {BrickObject::create(), 4, b2_staticBody, false},
        {UnknownBrick::create(), 5, b2_staticBody, false},
        {ScaleUnknownBrick::create(), 5, b2_staticBody, false},
        {ThornyObject::create(), 6, b2_staticBody, false},
        {SensorObject::create(), 8, b2_staticBody, true},
        {BulletObject::create(), 9, b2_kinematicBody, true},
        {GoldObject::create(), 10, b2_staticBody, true},
        {FloatPlatform::create(), 11, b2_staticBody, false},
        {MonsterObject::create(), 12, b2_dynamicBody, false},
        {SlimeObject::create(), 13, b2_dynamicBody, false},
        {WinObject::create(), 14, b2_staticBody, true},
    };
    for (const Case& c : cases) {
        c.object->setContentSize(eng::Size(48, 48));
        c.object->createBox2dObjectWithPolyShape(world_, -1, -1);
        EXPECT_EQ(c.object->getType(), c.type);
        EXPECT_EQ(c.object->getBody()->GetType(), c.body) << "type " << c.type;
        EXPECT_EQ(c.object->getBody()->GetFixtureList()->IsSensor(), c.sensor) << "type " << c.type;
    }
}

TEST_F(PropsTest, BrickSpendsItsKnocksThenIsUsedUp) {
    ActivationCounter delegate;
    UnknownBrick* brick = addBrick<UnknownBrick>(scene_, world_);
    brick->setKnocksLeft(3);
    brick->setDelegate(&delegate);
    for (int knock = 1; knock <= 3; ++knock) {
        // The used-up picture must not appear while a knock is left. It is checked before each of
        // the three.
        EXPECT_NE(brick->getImageName(), "UnknownBrickOver.png") << "before knock " << knock;
        brick->shakeIfNeeded();
        EXPECT_EQ(coinsOn(brick), 1u);
        // Twenty frames are enough for the shake to end and the coin to rise away, so the next
        // pass again finds exactly one coin.
        frames(20);
    }
    EXPECT_EQ(brick->getImageName(), "UnknownBrickOver.png");
    EXPECT_TRUE(brick->isUsedUp());
    // Three knocks but one activation: the delegate hears about the last knock only.
    EXPECT_EQ(delegate.count, 1);
    EXPECT_EQ(delegate.last, brick);
    EXPECT_EQ(played("Audio_gold.mp3"), 3);

    // A fourth knock on a used-up brick gives no coin, no sound and no further activation.
    brick->shakeIfNeeded();
    frames(20);
    EXPECT_EQ(played("Audio_gold.mp3"), 3);
    EXPECT_EQ(delegate.count, 1);
    EXPECT_EQ(coinsOn(brick), 0u);
}

TEST_F(PropsTest, ShakeRisesOrDipsAndComesBack) {
    for (bool fromAbove : {false, true}) {
        UnknownBrick* brick = addBrick<UnknownBrick>(scene_, world_);
        brick->setKnockFromAbove(fromAbove);
        brick->shakeIfNeeded();
        frames(6);
        // Six frames in, the brick is 10 points from its resting place: 216 + 10 = 226 when
        // knocked from below, 216 - 10 = 206 from above.
        EXPECT_FLOAT_EQ(brick->getPositionY(), fromAbove ? 206 : 226);
        frames(3);
        EXPECT_EQ(brick->getPosition(), eng::Vec2(240, 216));
        // No number of knocks was set, so a new brick is good for one.
        EXPECT_TRUE(brick->isUsedUp());
    }
}

// A second knock during the shake counts, shakes about the same resting place and each
// coin goes away on its own.
TEST_F(PropsTest, OverlappingKnocksBothCountAndLeaveNothingBehind) {
    UnknownBrick* brick = addBrick<UnknownBrick>(scene_, world_);
    brick->setKnocksLeft(3);
    brick->shakeIfNeeded();
    // Four frames fall inside the nine-frame shake, so the brick is away from its resting place
    // when the second knock comes.
    frames(4);
    brick->shakeIfNeeded();
    EXPECT_EQ(coinsOn(brick), 2u);
    frames(10);
    // The first coin is now 14 frames old and gone, while the second is 10 frames old. One timer
    // or pointer shared by both would remove the wrong coin or leave one behind.
    ASSERT_EQ(coinsOn(brick), 1u) << "the first coin has risen away";
    EXPECT_EQ(brick->getChildren()[0], brick->getGold()) << "the second is still rising";
    frames(10);
    EXPECT_EQ(coinsOn(brick), 0u);
    EXPECT_EQ(brick->getKnocksLeft(), 1);
    // Had the second shake started from the displaced position, the brick would have ended up off
    // its place for good.
    EXPECT_EQ(brick->getPosition(), eng::Vec2(240, 216));
}

TEST_F(PropsTest, UsedUpBrickShowsItsLetter) {
    UnknownBrick* brick = addBrick<UnknownBrick>(scene_, world_);
    brick->setLetter('U');
    brick->shakeIfNeeded();
    frames(12);
    eng::LabelTTF* label = nullptr;
    // The letter is a child of the scene, not of the brick, so it is looked for among the brick's
    // siblings.
    for (eng::Node* child : scene_->getChildren())
        if (auto* l = dynamic_cast<eng::LabelTTF*>(child)) label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "U");
    EXPECT_EQ(label->getColor(), eng::colors::black);
    EXPECT_EQ(label->getZOrder(), UnknownBrick::kLetterZOrder);
    EXPECT_EQ(label->getPosition(), eng::Vec2(240, 216));
}

TEST_F(PropsTest, MusicalBrickPlaysItsNoteOnEveryKnock) {
    ActivationCounter delegate;
    ScaleUnknownBrick* brick = addBrick<ScaleUnknownBrick>(scene_, world_);
    brick->setDelegate(&delegate);
    // An int sets the note and a float sets the node's size, so the type of the argument picks the
    // meaning. 0 and 8 are out of range and leave the note at -1.
    brick->setScale(0);
    brick->setScale(8);
    EXPECT_EQ(brick->getNote(), -1);
    brick->shakeIfNeeded();
    frames(12);
    EXPECT_TRUE(sounds_.empty()) << "no note, no sound";
    brick->setScale(3);
    for (int i = 0; i < 3; ++i) {
        brick->shakeIfNeeded();
        frames(12);
    }
    EXPECT_EQ(played("Audio_scale_3.mp3"), 3);
    EXPECT_EQ(played("Audio_gold.mp3"), 0);
    // The silent knock counts too: 1 + 3 = 4. Unlike a plain question brick, this one reports each
    // knock and is not used up.
    EXPECT_EQ(delegate.count, 4);
    EXPECT_EQ(brick->getImageName(), "Unknown.png");
    // The node's own scale is still there beside the note.
    brick->setScale(2.0f);
    EXPECT_FLOAT_EQ(brick->getScaleX(), 2);
    EXPECT_EQ(brick->getNote(), 3);
}

TEST_F(PropsTest, SensorFromALowerLeftRectangle) {
    SensorObject* sensor = SensorObject::create();
    sensor->createBox2dObjectWithLeftBottomRect(world_, eng::Rect(0, 0, 48, 96));
    b2Body* body = sensor->getBody();
    // The rectangle's centre is (24, 48) points, which at 24 points a metre is (1, 2). The body
    // sits at the centre although the rectangle is given by its corner.
    EXPECT_EQ(body->GetPosition(), b2Vec2(1, 2));
    EXPECT_TRUE(body->GetFixtureList()->IsSensor());
    b2AABB box;
    body->GetFixtureList()->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
    // The box is 2 x 4 m. The tolerance covers the thin skin that Box2D adds around polygons when
    // it computes their bounds.
    EXPECT_NEAR(box.upperBound.x - box.lowerBound.x, 2, 0.03);
    EXPECT_NEAR(box.upperBound.y - box.lowerBound.y, 4, 0.03);
}

TEST_F(PropsTest, FloatPlatformTopSitsBelowItsPicture) {
    FloatPlatform* platform = addObject<FloatPlatform>(eng::Vec2(240, 100), eng::Size(96, 24));
    auto* box = static_cast<b2PolygonShape*>(platform->getBody()->GetFixtureList()->GetShape());
    float top = 0;
    // The vertices are in metres relative to the body's centre, so the highest one gives the
    // walking surface.
    for (int i = 0; i < box->m_count; ++i) top = std::max(top, box->m_vertices[i].y);
    // Half of the 24-point picture would be 12, so the surface lies 5 points below its upper edge
    // and the hero appears to sink in slightly.
    EXPECT_FLOAT_EQ(top * PTM_RATIO, 7);
}

TEST_F(PropsTest, GroundFallsOnlyWithABody) {
    GroundObject* loose = GroundObject::create();
    // Without a body there is nothing to let go, and the call must return without creating one.
    loose->fall();
    EXPECT_EQ(loose->getBody(), nullptr);
    GroundObject* box = addObject<GroundObject>(eng::Vec2(240, 24), eng::Size(48, 48));
    // Stages build falling ground as edge outlines, which have no mass of their own.
    GroundObject* outline = GroundObject::create();
    placeObject(outline, eng::Vec2(480, 24), eng::Size(48, 48));
    outline->createBox2dObjectWithEdgeShape(world_, -1, -1);
    box->fall();
    outline->fall();
    frames(30);
    // Both start at y 24 and must be more than 100 points lower after half a second, which shows
    // that they fall as dynamic bodies.
    EXPECT_LT(box->getPositionY(), 24 - 100);
    EXPECT_LT(outline->getPositionY(), 24 - 100);
}

TEST_F(PropsTest, CoinIsPickedUpWithItsSound) {
    GoldObject* coin = addObject<GoldObject>(eng::Vec2(240, 150), eng::Size(24, 24));
    onFoot_->addObject(coin);
    // The array passed in is the one the coin has to be taken out of. Here the hero's underfoot
    // list stands in for a stage's props.
    coin->destroy(onFoot_);
    EXPECT_EQ(played("Audio_gold.mp3"), 1);
    // The sound is immediate, but the destroyed flag and the removal are checked after a frame has
    // run.
    frames(1);
    EXPECT_TRUE(coin->isDestroyed());
    EXPECT_FALSE(onFoot_->containsObject(coin));
}

}  // namespace
