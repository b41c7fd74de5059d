#pragma once

#include "physics/MyContactListener.h"

// Stage 4-4's missile ride: the slime listener lets slimes pass through bullets, but this
// stage's only bullet, the missile, must shove the slime train ahead of it into the pit.
// Appended after the slime listener, it turns their contact back on.
class MissilePushesSlimesListener : public MyContactListener {
public:
    ENG_CREATE(MissilePushesSlimesListener)

    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
};
