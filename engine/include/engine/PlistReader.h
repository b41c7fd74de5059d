#pragma once

#include <optional>
#include <string>

#include "engine/Types.h"
#include "engine/Value.h"

namespace eng {

// XML property lists: dict, array, string, integer, real, true, false (and date/data as strings).
class PlistReader {
public:
    // By resource name (looked up in the search paths). Logs one line and gives nothing on failure.
    static std::optional<Value> readFile(const std::string& name);
    static std::optional<Value> parse(const std::string& xml, const std::string& nameForLog = "plist");

    // "{x,y}" -> point; "{{x,y},{w,h}}" -> rectangle; nothing when malformed.
    static std::optional<Vec2> parsePoint(const std::string& text);
    static std::optional<Size> parseSize(const std::string& text);
    static std::optional<Rect> parseRect(const std::string& text);
};

}  // namespace eng
