#pragma once

#include <optional>
#include <string>

// Reads the small JSON texts that cross the host boundary. It never builds a tree: it only
// answers whether a text is well formed and picks top-level string members out of an object.
class JsonReader {
public:
    // True when the text is exactly one JSON value, with optional white space around it; a
    // string holding bytes that are not UTF-8 makes it no value.
    static bool isValue(const std::string& text);
    // True when the text is a list of object members ("a": 1, "b": [2]) or only white space,
    // so that wrapping it in braces gives one object.
    static bool isMemberList(const std::string& text);
    // The unescaped value of the top-level string member `name` of an object text;
    // none when the text is no object or the member is absent or not a string.
    static std::optional<std::string> readStringMember(const std::string& text, const std::string& name);
};
