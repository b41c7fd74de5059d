/*
 * Turns XML property lists into Value trees and reads the brace notation for points, sizes and
 * rectangles. readFile loads the text and hands it to parse, which steps over the optional wrapper
 * and lets Reader walk the elements recursively. One bad element discards the whole list: Reader
 * keeps the message, nullopt travels back up the calls, and parse logs the failure. The geometry
 * functions share a cursor into the text that moves forward as pieces are accepted.
 */
#include "engine/PlistReader.h"

#include <tinyxml2.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {
namespace {
// Deeper nesting than any real list has; keeps hostile files from exhausting the stack.
constexpr int kMaxDepth = 128;

struct Reader {
    std::string error;

    // Only the first message is kept, so the original cause is what gets logged. Returning nullopt
    // from here lets callers record and report a failure in one statement.
    std::optional<Value> fail(const std::string& message) {
        if (error.empty()) error = message;
        return std::nullopt;
    }

    static std::string text(const tinyxml2::XMLElement* element) {
        const char* t = element->GetText();
        // GetText gives null when the element has no leading text, and a std::string must not be
        // built from null.
        return t ? t : "";
    }

    std::optional<Value> read(const tinyxml2::XMLElement* element, int depth) {
        // The root is read at depth 0 and each enclosing array or dict adds one, so an element at
        // depth 128 is still read and one at 129 is refused.
        if (depth > kMaxDepth) return fail("nested too deeply");
        const char* tag = element->Name();
        if (std::strcmp(tag, "dict") == 0) return readDictionary(element, depth);
        if (std::strcmp(tag, "array") == 0) {
            ValueVector items;
            for (auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
                auto item = read(child, depth + 1);
                // The nested read has already recorded its message, so only the failure is passed
                // on.
                if (!item) return std::nullopt;
                items.push_back(std::move(*item));
            }
            return Value(std::move(items));
        }
        if (std::strcmp(tag, "string") == 0 || std::strcmp(tag, "date") == 0 || std::strcmp(tag, "data") == 0)
            return Value(text(element));
        if (std::strcmp(tag, "integer") == 0) {
            std::string t = text(element);
            // strtoll reports overflow through errno but does not clear it on success, so an old
            // error would make a good number look bad.
            errno = 0;
            char* end = nullptr;
            long long i = std::strtoll(t.c_str(), &end, 10);
            // The whole text must be consumed: "12x" stops at the x and fails. Empty text needs
            // its own test because end then already points at the terminator.
            if (t.empty() || errno != 0 || *end != '\0') return fail("bad integer \"" + t + "\"");
            return Value(i);
        }
        if (std::strcmp(tag, "real") == 0) {
            std::string t = text(element);
            char* end = nullptr;
            double d = std::strtod(t.c_str(), &end);
            if (t.empty() || *end != '\0') return fail("bad real \"" + t + "\"");
            return Value(d);
        }
        if (std::strcmp(tag, "true") == 0) return Value(true);
        if (std::strcmp(tag, "false") == 0) return Value(false);
        return fail(std::string("unknown element <") + tag + ">");
    }

    // Takes the children two at a time, a key and then its value. The value counts as one level
    // deeper than the dictionary.
    std::optional<Value> readDictionary(const tinyxml2::XMLElement* element, int depth) {
        ValueMap dict;
        for (auto* key = element->FirstChildElement(); key; key = key->NextSiblingElement()) {
            if (std::strcmp(key->Name(), "key") != 0) return fail("dictionary entry without <key>");
            auto* valueElement = key->NextSiblingElement();
            if (!valueElement) return fail("key \"" + text(key) + "\" has no value");
            auto value = read(valueElement, depth + 1);
            if (!value) return std::nullopt;
            // If a key occurs twice, the later value replaces the earlier one.
            dict[text(key)] = std::move(*value);
            // Stand on the value, so that the loop's own step lands on the next key.
            key = valueElement;
        }
        return Value(std::move(dict));
    }
};

void skipSpaces(const std::string& text, size_t& pos) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
}

bool expectChar(const std::string& text, size_t& pos, char c) {
    skipSpaces(text, pos);
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// Leaves pos and out unchanged on failure.
bool readNumber(const std::string& text, size_t& pos, float& out) {
    skipSpaces(text, pos);
    const char* start = text.c_str() + pos;
    char* end = nullptr;
    double d = std::strtod(start, &end);
    // An unmoved end means there was no number. strtod also accepts words such as "inf" and "nan",
    // which are no use as coordinates.
    if (end == start || !std::isfinite(d)) return false;
    out = static_cast<float>(d);
    pos += static_cast<size_t>(end - start);
    return true;
}

// Reads "{a,b}" starting at text[pos]; advances pos past the closing brace.
bool readPair(const std::string& text, size_t& pos, float& a, float& b) {
    return expectChar(text, pos, '{') && readNumber(text, pos, a) && expectChar(text, pos, ',') &&
           readNumber(text, pos, b) && expectChar(text, pos, '}');
}

// pos is a copy here, so skipping trailing spaces does not move the caller's cursor.
bool atEnd(const std::string& text, size_t pos) {
    skipSpaces(text, pos);
    return pos == text.size();
}
}  // namespace

std::optional<Value> PlistReader::readFile(const std::string& name) {
    auto content = FileUtils::getInstance().getStringFromFile(name);
    if (!content) {
        ENG_LOG_WARN("plist \"%s\" not found", name.c_str());
        return std::nullopt;
    }
    return parse(*content, name);
}

std::optional<Value> PlistReader::parse(const std::string& xml, const std::string& nameForLog) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        ENG_LOG_WARN("plist \"%s\" is not well-formed XML: %s", nameForLog.c_str(), document.ErrorStr());
        return std::nullopt;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    // The <plist> wrapper is usual but a bare value is accepted too.
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (!root) {
        ENG_LOG_WARN("plist \"%s\" holds no value", nameForLog.c_str());
        return std::nullopt;
    }
    Reader reader;
    auto value = reader.read(root, 0);
    if (!value) ENG_LOG_WARN("plist \"%s\" is damaged: %s", nameForLog.c_str(), reader.error.c_str());
    return value;
}

std::optional<Vec2> PlistReader::parsePoint(const std::string& text) {
    size_t pos = 0;
    float x = 0, y = 0;
    // Trailing text is an error: "{1,2} " is accepted but "{1,2}3" is not.
    if (!readPair(text, pos, x, y) || !atEnd(text, pos)) return std::nullopt;
    return Vec2(x, y);
}

std::optional<Size> PlistReader::parseSize(const std::string& text) {
    auto point = parsePoint(text);
    if (!point) return std::nullopt;
    return Size(point->x, point->y);
}

// Reads two pairs inside an outer pair of braces: "{{1,2},{30,40}}" gives origin 1,2 and size
// 30,40. Spaces may stand between the pieces.
std::optional<Rect> PlistReader::parseRect(const std::string& text) {
    size_t pos = 0;
    float x = 0, y = 0, w = 0, h = 0;
    if (!expectChar(text, pos, '{') || !readPair(text, pos, x, y) || !expectChar(text, pos, ',') ||
        !readPair(text, pos, w, h) || !expectChar(text, pos, '}') || !atEnd(text, pos))
        return std::nullopt;
    return Rect(x, y, w, h);
}

}  // namespace eng
