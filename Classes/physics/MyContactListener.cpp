#include "physics/MyContactListener.h"

#include "physics/B2Tool.h"
#include "physics/GameObject.h"

MyContactListener::Sides MyContactListener::findSides(b2Contact* contact, bool (*isSelf)(int objectType)) {
    Sides sides;
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    eng::Sprite* spriteA = B2Tool::getSpriteOfBody(a->GetBody());
    eng::Sprite* spriteB = B2Tool::getSpriteOfBody(b->GetBody());
    if (!spriteA || !spriteB) return sides;
    if (isSelf(GameObject::typeOf(spriteA))) {
        sides = {true, true, spriteA, spriteB, b};
    } else if (isSelf(GameObject::typeOf(spriteB))) {
        sides = {true, false, spriteB, spriteA, a};
    }
    return sides;
}

b2Vec2 MyContactListener::orientedNormal(b2Contact* contact, bool selfIsA) {
    // Box2D never sets a sensor contact's normal. A solid contact that has just ended still
    // holds the normal of its last touch, which is what EndContact asks about.
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return b2Vec2_zero;
    const b2Manifold* manifold = contact->GetManifold();
    b2Vec2 normal = manifold->localNormal;
    // Bodies never turn, so the local normal is a world direction.
    if (selfIsA != (manifold->type == b2Manifold::e_faceA)) normal = -normal;
    return normal;
}
