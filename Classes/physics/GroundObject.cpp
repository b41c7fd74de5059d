#include "physics/GroundObject.h"

bool GroundObject::init() {
    return initWithImageAndType("Tile_ground.png", kTypeGround);
}

void GroundObject::fall() {
    b2Body* body = getBody();
    if (!body) return;
    body->SetType(b2_dynamicBody);
    // An edge outline has no area, so no mass; Box2D 2.4 would leave such a body floating
    // where 2.2 gave it one kilogram and let it drop.
    if (body->GetMass() <= 0) {
        b2MassData unit{1.0f, b2Vec2(0, 0), 0.0f};
        body->SetMassData(&unit);
    }
}
