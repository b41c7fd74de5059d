#pragma once

#include "physics/MyContactListener.h"

class Creature;

// The slimes' on-foot bookkeeping (ground recorded on landing only), and slimes walking
// through the hero, bullets and hidden objects.
class SlimeWithPlatformContactListener : public MyContactListener {
public:
    ENG_CREATE(SlimeWithPlatformContactListener)

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    // The slime of a contact whose other side can be ground (visible, not a chip), or null.
    static Creature* slimeOnGround(const Sides& sides);
};
