/*
 * Creates Box2D worlds and static bodies from sizes in points, and tracks which worlds still
 * exist. The factories share boundedSize and makeBodyDef, and boxes and circles also share one
 * fixture setup. createWorld and destroyWorld keep a set of live worlds, which isBodyAlive
 * consults before it touches a world pointer.
 */
#include "physics/B2Tool.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

constexpr float kBoxFriction = 100.0f;
constexpr float kSideEdgeInset = 0.1f;  // metres

// Built on first use, so it is ready whenever the first world is created.
std::set<const b2World*>& liveWorlds() {
    static std::set<const b2World*> worlds;
    return worlds;
}

b2Body* createSolidBody(b2World* world, const b2BodyDef& def, const b2Shape& shape) {
    b2Body* body = world->CreateBody(&def);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = kBoxFriction;
    fixture.restitution = 0;
    fixture.density = 1.0f;
    body->CreateFixture(&fixture);
    return body;
}

}  // namespace

b2BodyDef B2Tool::makeBodyDef(const eng::Vec2& position) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toMeters(position);
    def.fixedRotation = true;
    def.allowSleep = true;
    def.awake = true;
    def.enabled = true;
    def.bullet = false;
    def.gravityScale = 1.0f;
    return def;
}

eng::Size B2Tool::boundedSize(const eng::Size& size) {
    // One short side is enough to raise it: 0 x 30 becomes 1 x 30, and the longer side is kept.
    if (size.width >= kMinimumSide && size.height >= kMinimumSide) return size;
    ENG_LOG_WARN("Body of %g x %g points is too small, made %g points at least", size.width, size.height,
                 kMinimumSide);
    return eng::Size(std::max(size.width, kMinimumSide), std::max(size.height, kMinimumSide));
}

b2Body* B2Tool::createBodyWithPolyShape(b2World* world, const eng::Vec2& position, const eng::Size& size) {
    eng::Size bounded = boundedSize(size);
    b2PolygonShape box;
    // SetAsBox takes half sides in metres: a width of 48 points gives 48 / 2 / 24 = 1.
    box.SetAsBox(bounded.width / 2 / PTM_RATIO, bounded.height / 2 / PTM_RATIO);
    return createSolidBody(world, makeBodyDef(position), box);
}

b2Body* B2Tool::createBodyWithEdgeShape(b2World* world, const eng::Vec2& position, const eng::Size& size) {
    eng::Size bounded = boundedSize(size);
    float hw = bounded.width / 2 / PTM_RATIO;
    float hh = bounded.height / 2 / PTM_RATIO;
    // Side edges of a very flat outline would otherwise turn inside out.
    float inset = std::min(kSideEdgeInset, hh / 2);
    b2BodyDef def = makeBodyDef(position);
    b2Body* body = world->CreateBody(&def);
    // At a height of 48 points hh is 1 and the sides run from -0.9 to 0.9. At 2 points hh is about
    // 0.042 and the inset halves to 0.021; a full 0.1 would put the lower end above the upper one.
    const b2Vec2 segments[4][2] = {
        {b2Vec2(-hw, -hh), b2Vec2(hw, -hh)},
        {b2Vec2(-hw, hh), b2Vec2(hw, hh)},
        {b2Vec2(-hw, -hh + inset), b2Vec2(-hw, hh - inset)},
        {b2Vec2(hw, -hh + inset), b2Vec2(hw, hh - inset)},
    };
    b2EdgeShape edge;
    for (const auto& segment : segments) {
        edge.SetTwoSided(segment[0], segment[1]);
        // Box2D copies the shape, so one edge object serves all four fixtures. They get Box2D's
        // default friction, not kBoxFriction.
        body->CreateFixture(&edge, 0.0f);
    }
    return body;
}

b2Body* B2Tool::createBodyWithCircleShape(b2World* world, const eng::Vec2& position, const eng::Size& size) {
    eng::Size bounded = boundedSize(size);
    b2CircleShape circle;
    circle.m_radius = std::min(bounded.width, bounded.height) / 2 / PTM_RATIO;
    return createSolidBody(world, makeBodyDef(position), circle);
}

void B2Tool::makeDynamic(b2Body* body) {
    body->SetType(b2_dynamicBody);
    // Checked after the type change, because Box2D ignores SetMassData on a body that is not
    // dynamic.
    if (body->GetMass() <= 0) {
        b2MassData unit{1.0f, b2Vec2(0, 0), 0.0f};
        body->SetMassData(&unit);
    }
}

eng::Sprite* B2Tool::getSpriteOfBody(const b2Body* body) {
    // The link is a plain pointer stored as an integer, so whoever frees the sprite must unlink it
    // first.
    return body ? reinterpret_cast<eng::Sprite*>(const_cast<b2Body*>(body)->GetUserData().pointer) : nullptr;
}

void B2Tool::setSpriteOfBody(b2Body* body, eng::Sprite* sprite) {
    if (body) body->GetUserData().pointer = reinterpret_cast<uintptr_t>(sprite);
}

b2World* B2Tool::createWorld(const b2Vec2& gravity) {
    auto* world = new b2World(gravity);
    liveWorlds().insert(world);
    return world;
}

void B2Tool::destroyWorld(b2World* world) {
    // Taken out of the set first, so isBodyAlive answers false for this world from now on.
    liveWorlds().erase(world);
    delete world;
}

bool B2Tool::isBodyAlive(const b2World* world, const b2Body* body) {
    // The world is looked up by address before it is read. The body is only compared, not read, so
    // a pointer to a destroyed body may be passed. The search walks the world's whole body list.
    if (!world || !body || liveWorlds().count(world) == 0) return false;
    for (const b2Body* b = world->GetBodyList(); b; b = b->GetNext())
        if (b == body) return true;
    return false;
}
