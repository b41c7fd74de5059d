#pragma once

#include <box2d/box2d.h>

#include "engine/Node.h"

namespace eng {
class Sprite;
}

// One link of the contact chain (see ContactListener): a reference-counted Box2D contact
// listener. All four operations run inside the world step, while the world is locked: they
// may only set flags, velocities, sensor flags and contact enabling, never make or destroy
// bodies. The base does nothing.
class MyContactListener : public eng::Ref, public b2ContactListener {
public:
    virtual bool init() { return true; }
    void BeginContact(b2Contact*) override {}
    void EndContact(b2Contact*) override {}
    void PreSolve(b2Contact*, const b2Manifold*) override {}
    void PostSolve(b2Contact*, const b2ContactImpulse*) override {}

protected:
    MyContactListener() = default;

    // The two sides of a contact: self is the first of A, B whose object type passes the
    // test, other the object on the opposite fixture. Found is false when either body shows
    // no sprite or neither side passes.
    struct Sides {
        bool found = false;
        bool selfIsA = false;
        eng::Sprite* self = nullptr;
        eng::Sprite* other = nullptr;
        b2Fixture* otherFixture = nullptr;
    };
    static Sides findSides(b2Contact* contact, bool (*isSelf)(int objectType));

    // The contact normal pointing from self to the other (y < 0: the other is below self);
    // in EndContact, that of the last touch. Zero for sensor contacts, and for circle
    // against circle.
    static b2Vec2 orientedNormal(b2Contact* contact, bool selfIsA);
};
