#pragma once

#include "physics/MyContactListener.h"

class Player;

// Keeps the hero's on-foot array: a visible, solid object he meets from above while not
// rising is ground; it stops being ground when the touch ends. The first landing after a
// jump ends the jump (air state 0, idle pose). It also sets the friction of his touches:
// only the ground under a hero who is not walking holds him, so that he rides what he
// stands on, walks at his own speed and slides freely along walls and ceilings.
class PlayerWithPlatformContactListener : public MyContactListener {
public:
    ENG_CREATE(PlayerWithPlatformContactListener)

    // Ground leans at most 60 degrees from level (his slanted soles on a ledge's corner
    // included): the oriented normal's y is below this. A wall's side is never ground, so he
    // cannot stand or jump on it.
    static constexpr float kGroundNormalY = -0.5f;
    // Level ground, as opposed to a ledge's corner under his slanted soles.
    static constexpr float kLevelNormalY = -0.95f;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    // Whether the touch puts ground under the hero: from above, not rising faster than the
    // other (riseSpeed is his vertical speed relative to it), visible and solid.
    static bool isGround(const Sides& sides, b2Vec2 normal, float riseSpeed);
    // The first landing after a take-off: air state 0 and the idle pose.
    static void endJump(Player* player);
};
