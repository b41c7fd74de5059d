/*
 * Reads a scene's dynamic type and turns its mangled name into a short readable one.
 */
#include "desktop/SceneName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/Scene.h"

std::string sceneName(const eng::Scene* scene) {
    if (!scene) return "";
    const char* mangled = typeid(*scene).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // If demangling fails, the mangled name is used as it is.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}
