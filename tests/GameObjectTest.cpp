/*
 * Checks how a game object packs its type into its tag, turns corners and sizes into box bodies,
 * and gives those bodies up again. Objects made with addObject go into the fixture's world and
 * props_, and frames() moves the game on. That stepping is essential to the destroy and break
 * tests, since destroy() leaves the body in place until a later frame removes it.
 */
#include "PhysicsTest.h"
#include "physics/B2Tool.h"
#include "physics/BrickObject.h"
#include "physics/BulletObject.h"

namespace {

using GameObjectTest = PhysicsTest;

// The largest x and y among the vertices equal half the width and height only while the box is
// centred on its body. The cast requires the first fixture to be a polygon.
b2Vec2 halfExtents(const b2Body* body) {
    auto* box = static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
    b2Vec2 corner = box->m_vertices[0];
    for (int i = 1; i < box->m_count; ++i) corner = b2Max(corner, box->m_vertices[i]);
    return corner;
}

// The type sits above the lower 16 bits and the stage tag within them: type 6 over tag 3 gives 6 *
// 65536 + 3 = 0x60003. Setting the type must leave the tag set before it intact.
TEST_F(GameObjectTest, TypeSitsAboveTheStageTag) {
    GameObject* object = GameObject::create();
    EXPECT_EQ(object->getType(), 0);
    EXPECT_EQ(object->getTag() & 0xFFFF, 65535) << "an unset stage tag";
    object->setTag(3);
    object->setType(6);
    EXPECT_EQ(object->getTag(), 0x60003);
    EXPECT_EQ(object->getType(), 6);
}

// A 24 by 12 object at scale 2 covers 48 by 24, so its centre lies 24 across and 12 up or down
// from the given corner. Ignoring the scale would give 12 and 6.
TEST_F(GameObjectTest, CornerSettersPlaceTheScaledBox) {
    struct Case {
        void (GameObject::*setter)(const eng::Vec2&);
        eng::Vec2 position;
    };
    const Case cases[] = {{&GameObject::setLeftBottomPostion, {24, 12}},
                          {&GameObject::setLeftTopPostion, {24, -12}},
                          {&GameObject::setRightBottomPostion, {-24, 12}},
                          {&GameObject::setRightTopPostion, {-24, -12}}};
    for (const Case& c : cases) {
        GameObject* object = GameObject::create();
        object->setContentSize(eng::Size(24, 12));
        object->setNodeScale(2);
        (object->*c.setter)(eng::Vec2(0, 0));
        EXPECT_EQ(object->getPosition(), c.position);
    }
}

TEST_F(GameObjectTest, BodyTakesTheBoundingBoxOrTheGivenSize) {
    GameObject* sized = addObject<GameObject>(eng::Vec2(240, 120), eng::Size(48, 24));
    // The world uses 24 pixels to the metre: 48 by 24 pixels make a box of 2 by 1 metres, and the
    // position 240, 120 becomes 10, 5.
    EXPECT_EQ(halfExtents(sized->getBody()), b2Vec2(1, 0.5f));
    EXPECT_EQ(sized->getBody()->GetPosition(), b2Vec2(10, 5));
    EXPECT_EQ(B2Tool::getSpriteOfBody(sized->getBody()), sized);
    EXPECT_EQ(sized->getWorld(), world_);

    BulletObject* given = BulletObject::create();
    given->setContentSize(eng::Size(48, 24));
    given->createBox2dObjectWithPolyShape(world_, 96, 12);
    // The size passed in wins over the content size: 96 by 12 pixels are 4 by 0.5 metres, halved
    // here.
    EXPECT_EQ(halfExtents(given->getBody()), b2Vec2(2, 0.25f));
    EXPECT_EQ(given->getBody()->GetType(), b2_kinematicBody);
    EXPECT_TRUE(given->getBody()->GetFixtureList()->IsSensor());
}

TEST_F(GameObjectTest, BodylessObjectsToleratePhysicsCalls) {
    GameObject* object = GameObject::create();
    object->setSensor(true);
    EXPECT_TRUE(logged("Sensor set not well"));
    object->setFriction(0);
    object->updatePostion(true);
    object->destroy(nullptr, 0);
    object->update();
    EXPECT_TRUE(object->isDestroyed());
}

TEST_F(GameObjectTest, DestroyRemovesTheBodyAtTheNextUpdate) {
    GameObject* object = addObject<GameObject>(eng::Vec2(100, 100), eng::Size(48, 48));
    // Listed in both arrays, so the test can tell removal from the array given to destroy() from
    // staying in props_.
    onFoot_->addObject(object);
    int bodies = world_->GetBodyCount();
    object->destroy(onFoot_, 0);
    EXPECT_NE(object->getBody(), nullptr) << "never inside the step";
    frames(1);
    EXPECT_EQ(world_->GetBodyCount(), bodies - 1);
    EXPECT_EQ(object->getBody(), nullptr);
    EXPECT_FALSE(object->isVisible());
    EXPECT_TRUE(object->isDestroyed());
    EXPECT_FALSE(onFoot_->containsObject(object));
    EXPECT_TRUE(props_->containsObject(object)) << "stays, hidden, for the stage to read";
}

// Half a second is 30 frames at 60 a second. The body must still be there after 29 and gone after
// 31; frame 30 itself is left unchecked.
TEST_F(GameObjectTest, DelayedDestroyWaitsForItsTime) {
    GameObject* object = addObject<GameObject>(eng::Vec2(100, 100), eng::Size(48, 48));
    object->destroy(nullptr, 0.5f);
    frames(29);
    EXPECT_NE(object->getBody(), nullptr);
    frames(2);
    EXPECT_EQ(object->getBody(), nullptr);
}

TEST_F(GameObjectTest, BreakThrowsFourChips) {
    BrickObject* brick = addObject<BrickObject>(eng::Vec2(240, 120), eng::Size(48, 48));
    onFoot_->addObject(brick);
    brick->broken(props_, onFoot_, 0);
    frames(1);
    EXPECT_EQ(brick->getBody(), nullptr);
    EXPECT_FALSE(props_->containsObject(brick));
    EXPECT_FALSE(onFoot_->containsObject(brick));
    EXPECT_TRUE(brick->isDestroyed());
    EXPECT_EQ(played("Audio_brick_broken.mp3"), 1);

    // The chips start 12 pixels either side of the brick's centre at 240, 120, a quarter of its
    // size. The order is upper left, upper right, lower left, lower right, and the velocities
    // below follow it.
    const eng::Vec2 positions[] = {{228, 132}, {252, 132}, {228, 108}, {252, 108}};
    const b2Vec2 velocities[] = {{-3, 8}, {4, 8}, {-4, 2}, {5, 2.5f}};
    ASSERT_EQ(props_->count(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        GameObject* chip = props_->objectAtIndex(i);
        EXPECT_EQ(chip->getType(), 1);
        EXPECT_EQ(chip->getParent(), scene_);
        EXPECT_EQ(chip->getZOrder(), GameObject::kChipZOrder);
        EXPECT_EQ(chip->getBody()->GetType(), b2_dynamicBody);
        EXPECT_EQ(chip->getPosition(), positions[i]);
        EXPECT_EQ(chip->getBody()->GetPosition(), B2Tool::toMeters(positions[i]));
        EXPECT_EQ(chip->getBody()->GetLinearVelocity(), velocities[i]);
    }
    // Stages break on every touch: a broken brick stays broken.
    brick->broken(props_, onFoot_, 0);
    brick->destroy(onFoot_, 0);
    frames(1);
    EXPECT_EQ(props_->count(), 4u);
    EXPECT_EQ(played("Audio_brick_broken.mp3"), 1);
}

TEST_F(GameObjectTest, RepeatedDelayedBreaksBreakOnce) {
    BrickObject* brick = addObject<BrickObject>(eng::Vec2(240, 120), eng::Size(48, 48));
    brick->setBreakSound(false);
    // The calls come 4 frames apart but the delay lasts about 12, so some of them meet a break
    // that is still pending. However they overlap, only four chips may result.
    for (int i = 0; i < 5; ++i) {
        brick->broken(props_, nullptr, 0.2f);
        frames(4);
    }
    frames(30);
    EXPECT_TRUE(brick->isDestroyed());
    EXPECT_EQ(props_->count(), 4u);
    EXPECT_EQ(played("Audio_brick_broken.mp3"), 0);
}

// An object freed while its world steps on takes its body along instead of leaving a body
// whose user data points at freed memory.
TEST_F(GameObjectTest, FreedObjectTakesItsBodyAlong) {
    int bodies = world_->GetBodyCount();
    // Neither the scene nor an array gets this object, so only the autorelease pool keeps it
    // alive.
    GameObject* loose = GameObject::create();
    loose->setContentSize(eng::Size(10, 10));
    loose->createBox2dObjectWithPolyShape(world_, -1, -1);
    EXPECT_EQ(world_->GetBodyCount(), bodies + 1);
    frames(1);  // the pool drains
    EXPECT_EQ(world_->GetBodyCount(), bodies);
}

}  // namespace
