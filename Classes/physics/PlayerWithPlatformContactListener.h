#pragma once

#include "physics/MyContactListener.h"

// Keeps the hero's on-foot array: a visible, solid object he meets from above while not
// rising is ground; it stops being ground when the touch ends. The first landing after a
// jump ends the jump (air state 0, idle pose).
class PlayerWithPlatformContactListener : public MyContactListener {
public:
    ENG_CREATE(PlayerWithPlatformContactListener)

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
};
