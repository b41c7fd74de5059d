#pragma once

#include <box2d/box2d.h>

#include "engine/Types.h"

namespace eng {
class Sprite;
}

// Screen points per Box2D metre, for the whole game.
constexpr float PTM_RATIO = 24.0f;

// Body factories and the body <-> sprite link every contact listener relies on.
// Positions and sizes are in points; the bodies are static, fixed-rotation and centred on
// the given point. Callers change the type afterwards and set the user data.
class B2Tool {
public:
    // Smallest side, in points, a body is made with: Box2D cannot give a dynamic body with a
    // zero-area shape a mass, so an empty sprite still gets a tiny solid body.
    static constexpr float kMinimumSide = 1.0f;

    // One box fixture (friction 100: things stick to boxes). Call outside the world step.
    static b2Body* createBodyWithPolyShape(b2World* world, const eng::Vec2& position, const eng::Size& size);
    // Four edges: bottom, top, then the sides, which stop 0.1 m short of each corner so a
    // walker slides over the seam between two outlines. Call outside the world step.
    static b2Body* createBodyWithEdgeShape(b2World* world, const eng::Vec2& position, const eng::Size& size);
    // One circle whose diameter is the smaller side. Call outside the world step.
    static b2Body* createBodyWithCircleShape(b2World* world, const eng::Vec2& position,
                                             const eng::Size& size);
    // Turns body dynamic so that it falls. An edge outline has no area, so no mass: Box2D 2.4
    // would leave it floating where 2.2 gave it one kilogram, so it gets that kilogram. Call
    // outside the world step.
    static void makeDynamic(b2Body* body);

    // The sprite that shows a body (its user data), or null for bodies nobody listens to.
    static eng::Sprite* getSpriteOfBody(const b2Body* body);
    // Links a body to the sprite that shows it; null unlinks. The sprite is not retained.
    static void setSpriteOfBody(b2Body* body, eng::Sprite* sprite);

    // Points to metres and back.
    static b2Vec2 toMeters(const eng::Vec2& points) {
        return b2Vec2(points.x / PTM_RATIO, points.y / PTM_RATIO);
    }
    static eng::Vec2 toPoints(const b2Vec2& meters) {
        return eng::Vec2(meters.x * PTM_RATIO, meters.y * PTM_RATIO);
    }

    // A world whose bodies objects can ask about (see isBodyAlive). Delete it with destroyWorld.
    static b2World* createWorld(const b2Vec2& gravity);
    // Deletes a world made by createWorld, with all its bodies.
    static void destroyWorld(b2World* world);
    // Whether body is still in world, a world made by createWorld and not yet destroyed: an
    // object freed while its world lives takes its body with it, one freed after must not
    // touch it.
    static bool isBodyAlive(const b2World* world, const b2Body* body);

private:
    static b2BodyDef makeBodyDef(const eng::Vec2& position);
    // The size, raised to kMinimumSide where smaller (logged).
    static eng::Size boundedSize(const eng::Size& size);
};
