#pragma once

#include "engine/Node.h"

namespace eng {

// The root of what the director shows: the design size, positioned by its lower-left corner.
class Scene : public Node {
public:
    ENG_CREATE(Scene)

protected:
    Scene() = default;
    bool init() override;
};

}  // namespace eng
