#pragma once

#include <string>

// The screens that only the scene router opens, by name, so that a test run can start on
// them instead of playing its way there (the runner's --screen): "cutscene" and "ending".
class RoutedScreens {
public:
    // Asks the router for the screen of that name; false for any other name.
    static bool open(const std::string& name);
};
