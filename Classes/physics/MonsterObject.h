#pragma once

#include "physics/GameObject.h"

// A monster (type 12, dynamic); what its touch means is up to the stage.
class MonsterObject : public GameObject {
public:
    ENG_CREATE(MonsterObject)

    int getBodyType() const override { return b2_dynamicBody; }

protected:
    bool init() override;
};
