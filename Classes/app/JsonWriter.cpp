#include "app/JsonWriter.h"

#include <cstdio>

#include "app/JsonReader.h"

JsonWriter& JsonWriter::addString(const std::string& name, const std::string& text) {
    addMember(name, quote(text));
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
    return members_.empty() ? "{ }" : "{ " + members_ + " }";
}

std::string JsonWriter::quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

void JsonWriter::addMember(const std::string& name, const std::string& json) {
    if (!members_.empty()) members_ += ", ";
    members_ += quote(name) + ": " + json;
}
