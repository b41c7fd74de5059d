#pragma once

#include <string>

// The screens a test run can start on without playing its way there (the runner's --screen):
// "cutscene" and "ending", which only the scene router opens, "about", which the title need
// not offer, and "title", "selection" and "settings", as their buttons open them.
class ScreenShortcuts {
public:
    // Opens the screen of that name in place of the running scene; false for any other name.
    static bool open(const std::string& name);
};
