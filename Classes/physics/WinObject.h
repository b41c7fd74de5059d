#pragma once

#include "physics/GameObject.h"

// The lady (type 14, a sensor): touching her wins the stage. Callers give "Lady.png".
class WinObject : public GameObject {
public:
    ENG_CREATE(WinObject)

    bool getSensor() const override { return true; }

protected:
    bool init() override;
};
