#pragma once

#include <string>

// Writes the JSON texts of host tasks: one object, members in the order added, ", " between
// members and ": " after names. Names and string members are escaped as JSON strings (bytes
// that are not UTF-8 become U+FFFD, as the host would decode them anyway); texts given as JSON
// are checked (well formed, and UTF-8 throughout) before they are inserted, so no outside text
// can change the shape of a task.
class JsonWriter {
public:
    // Tight gives {"a": 1}, Padded gives { "a": 1 } (the outer shape of a task text).
    enum class Braces { Tight, Padded };
    explicit JsonWriter(Braces braces = Braces::Tight) : braces_(braces) {}

    // Adds "name": "text" with the text escaped.
    JsonWriter& addString(const std::string& name, const std::string& text);
    // Adds "name": json with json kept byte for byte. Refused (false, nothing added) unless
    // json is exactly one JSON value.
    bool addValue(const std::string& name, const std::string& json);
    // Adds "name": {members} with the members kept byte for byte. Refused unless they form
    // one object; empty members give {}.
    bool addObject(const std::string& name, const std::string& members);

    // The members written so far, without braces.
    const std::string& getMembers() const { return members_; }
    // The whole object.
    std::string toString() const;

private:
    void addMember(const std::string& name, const std::string& json);

    Braces braces_;
    std::string members_;
};
