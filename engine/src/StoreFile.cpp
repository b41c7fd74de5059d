/*
 * Converts a set of named int and bool values to a checked text format and back. The text is a
 * header, one line per entry and an end line with the entry count and a CRC-32 of everything
 * before it. decode accepts all or nothing: a damaged line, a repeated key, a wrong checksum, a
 * missing end line or trailing data gives nullopt and a message in error.
 */
#include "engine/StoreFile.h"

#include <zlib.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {
const char kHeader[] = "gullible-store 1\n";

bool isPlainKeyByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Bytes outside the plain set become a percent sign and two hex digits: "a b" is written as
// "a%20b". Spaces, newlines and the percent sign itself are escaped, so a key can neither break
// its line nor be misread.
std::string escapeKey(const std::string& key) {
    std::string out;
    // Unsigned, so a byte above 127 formats as two digits and not as a sign-extended int.
    for (unsigned char c : key) {
        if (isPlainKeyByte(c)) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminator.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        }
    }
    return out;
}

// Lowercase digits are refused, as escapeKey writes uppercase only.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> unescapeKey(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c != '%') {
            // A byte that escapeKey would have escaped cannot appear bare.
            if (!isPlainKeyByte(c)) return std::nullopt;
            out += static_cast<char>(c);
            continue;
        }
        // Both digits must exist: in "%4" the index i + 2 equals the size and the key is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

unsigned long checksum(const std::string& text) {
    // The inner call returns zlib's starting value for a CRC.
    return crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(text.data()),
                 static_cast<uInt>(text.size()));
}

std::optional<long long> parseDecimal(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // strtoll skips leading spaces and takes a plus sign, neither of which encode writes. A minus
    // sign is allowed.
    if (errno != 0 || *end != '\0' || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+')
        return std::nullopt;
    return v;
}
}  // namespace

std::string StoreFile::encode(const Values& values) {
    std::string body = kHeader;
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            body += "i " + std::to_string(*i) + " " + escapeKey(key) + "\n";
        else
            body += std::string("b ") + (std::get<bool>(value) ? "1" : "0") + " " + escapeKey(key) + "\n";
    }
    char end[64];
    // The count and the checksum cover the body as it stands, header included; decode rebuilds
    // this line in the same format and compares the text.
    std::snprintf(end, sizeof end, "end %zu %08lx\n", values.size(), checksum(body));
    return body + end;
}

std::optional<StoreFile::Values> StoreFile::decode(const std::string& content, std::string& error) {
    const std::string header = kHeader;
    if (content.compare(0, header.size(), header) != 0) {
        error = content.empty() ? "empty file" : "unknown header";
        return std::nullopt;
    }
    Values values;
    auto malformed = [&error](const std::string& line) {
        error = "malformed line \"" + line + "\"";
        return std::nullopt;
    };
    size_t pos = header.size();
    while (pos < content.size()) {
        size_t newline = content.find('\n', pos);
        // A last line without its newline was cut off, so it is not parsed and falls through to
        // the truncation error.
        if (newline == std::string::npos) break;
        std::string line = content.substr(pos, newline - pos);
        // This cannot be an entry, whose second character must be a space.
        if (line.compare(0, 4, "end ") == 0) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "end %zu %08lx", values.size(),
                          checksum(content.substr(0, pos)));
            if (line != expected) {
                error = "checksum or entry count does not match";
                return std::nullopt;
            }
            // The checksum covers only what precedes the end line, so bytes after it have to be
            // ruled out separately.
            if (newline + 1 != content.size()) {
                error = "data after the end line";
                return std::nullopt;
            }
            return values;
        }
        // "T VALUE KEY": the key is the rest of the line and may be empty.
        size_t keyStart = line.find(' ', 2);
        // In "i 5 lives" the number starts at 2, the second space is at 3 and the key at 4. The
        // shortest entry, "i 5 ", has four characters and an empty key.
        if (line.size() < 4 || line[1] != ' ' || keyStart == std::string::npos) return malformed(line);
        auto number = parseDecimal(line.substr(2, keyStart - 2));
        auto key = unescapeKey(line.substr(keyStart + 1));
        if (!number || !key) return malformed(line);
        if (values.count(*key)) {
            error = "key \"" + *key + "\" appears twice";
            return std::nullopt;
        }
        // The range is checked before narrowing, so a number too large for int is refused and not
        // wrapped.
        if (line[0] == 'i' && *number >= INT_MIN && *number <= INT_MAX) {
            values[*key] = static_cast<int>(*number);
        } else if (line[0] == 'b' && (*number == 0 || *number == 1)) {
            values[*key] = *number == 1;
        } else {
            return malformed(line);
        }
        pos = newline + 1;
    }
    // Reached only when no complete end line was found, even if every entry before it was good.
    error = "truncated (no end line)";
    return std::nullopt;
}

}  // namespace eng
