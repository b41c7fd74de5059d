/*
 * Builds one object text by appending members to a single string in call order. Strings and names
 * are quoted, while values and objects arrive as JSON and are checked first, so a refused one
 * leaves the text unchanged. A name added twice is written twice.
 */
#include "app/JsonWriter.h"

#include "app/JsonReader.h"
#include "engine/Trace.h"

JsonWriter& JsonWriter::addString(const std::string& name, const std::string& text) {
    addMember(name, eng::Trace::quote(text));
    return *this;
}

bool JsonWriter::addValue(const std::string& name, const std::string& json) {
    if (!JsonReader::isValue(json)) return false;
    addMember(name, json);
    return true;
}

bool JsonWriter::addObject(const std::string& name, const std::string& members) {
    if (!JsonReader::isMemberList(members)) return false;
    addMember(name, "{" + members + "}");
    return true;
}

std::string JsonWriter::toString() const {
    if (braces_ == Braces::Tight) return "{" + members_ + "}";
    // Padded output with no members is "{ }", with one space and not two.
    return members_.empty() ? "{ }" : "{ " + members_ + " }";
}

void JsonWriter::addMember(const std::string& name, const std::string& json) {
    if (!members_.empty()) members_ += ", ";
    members_ += eng::Trace::quote(name) + ": " + json;
}
