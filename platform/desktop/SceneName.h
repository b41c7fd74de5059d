#pragma once

#include <string>

namespace eng {
class Scene;
}

// The class name of a scene as traces and reports show it ("Stage1_1Scene"), namespaces dropped;
// empty for no scene.
std::string sceneName(const eng::Scene* scene);
