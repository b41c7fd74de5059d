#pragma once

#include <string>

// The menu screens that a test run can open by name instead of walking there (the runner's
// --screen): "cutscene", "settings", "about" and "ending".
class MenuScreens {
public:
    // Replaces the running scene by a new screen of that name. False for a name not listed
    // above or a screen that cannot be made.
    static bool open(const std::string& name);
};
