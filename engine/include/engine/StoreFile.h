#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// The text form of the key-value store on disk: a header line, one line per key
// ("i VALUE KEY" or "b 0|1 KEY", odd bytes of keys escaped as %XX) and an end line with
// the entry count and a CRC-32 of everything before it, so truncation and damage show.
class StoreFile {
public:
    using Values = std::map<std::string, std::variant<int, bool>>;

    // The file content for these values. Any key round-trips exactly.
    static std::string encode(const Values& values);
    // The values of a file's content, or nothing (and why, in error) when it is damaged.
    static std::optional<Values> decode(const std::string& content, std::string& error);
};

}  // namespace eng
