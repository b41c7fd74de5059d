/*
 * Checks JSON by recursive descent, without building a tree. Scanner walks the text once with a
 * single position: value() looks at the next character and hands over to the matching rule, and
 * containers call value() again for their contents. The first failure travels up as false and the
 * scan is abandoned. The public methods each make a fresh Scanner and also require that nothing
 * but white space follows the value.
 */
#include "app/JsonReader.h"

#include <cstdint>

#include "engine/Trace.h"

namespace {

// Deep enough for any task text; stops hostile nesting from exhausting the stack.
const int kMaxDepth = 64;

// Keeps a reference to the text, which must outlive the scanner. A failed take() or peek() skips
// white space at most, so the caller may try another character; after other failures the position
// may be midway through a token.
class Scanner {
public:
    explicit Scanner(const std::string& text) : text_(text) {}

    bool atEnd() {
        skipSpace();
        return pos_ == text_.size();
    }

    bool take(char c) {
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool peek(char c) {
        skipSpace();
        return pos_ < text_.size() && text_[pos_] == c;
    }

    // Depth counts the enclosing containers: in [[1]] the outer array is checked at 0, the inner
    // at 1 and the number at 2.
    bool value(int depth = 0) {
        if (depth > kMaxDepth) return false;
        skipSpace();
        if (pos_ == text_.size()) return false;
        switch (text_[pos_]) {
            case '{':
                return object(depth + 1);
            case '[':
                return array(depth + 1);
            case '"':
                return string(nullptr);
            case 't':
                return literal("true");
            case 'f':
                return literal("false");
            case 'n':
                return literal("null");
            default:
                // Any other character lands here; a stray letter fails because number() finds no
                // digit.
                return number();
        }
    }

    // A string at the current position; its unescaped text goes to `out` when given.
    bool string(std::string* out) {
        skipSpace();
        if (pos_ == text_.size() || text_[pos_] != '"') return false;
        ++pos_;
        while (pos_ < text_.size()) {
            // Unsigned, so that bytes from 0x80 up do not turn negative and get caught by the
            // control character test below.
            unsigned char c = static_cast<unsigned char>(text_[pos_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            // JSON text is UTF-8: a host text with other bytes is no JSON, and is refused whole.
            if (c >= 0x80) {
                // pos_ is already past the lead byte, hence the - 1. For a three-byte sequence
                // starting at 10, bytes 10 to 12 are copied and pos_ moves from 11 to 13.
                const size_t length = eng::Trace::utf8SequenceLength(text_, pos_ - 1);
                if (length == 0) return false;
                if (out) out->append(text_, pos_ - 1, length);
                pos_ += length - 1;
                continue;
            }
            if (c != '\\') {
                if (out) out->push_back(static_cast<char>(c));
                continue;
            }
            // The end is tested first because escape() reads a character without checking.
            if (pos_ == text_.size() || !escape(out)) return false;
        }
        // The text ended before the closing quote.
        return false;
    }

private:
    // The members after an opening brace, up to and including the closing one.
    bool members(int depth) {
        if (take('}')) return true;
        do {
            skipSpace();
            // A name is required after each comma, so a trailing comma as in {"a": 1,} is refused.
            if (!string(nullptr) || !take(':') || !value(depth)) return false;
        } while (take(','));
        return take('}');
    }

    void skipSpace() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    bool object(int depth) {
        ++pos_;
        return members(depth);
    }

    bool array(int depth) {
        ++pos_;
        if (take(']')) return true;
        do {
            if (!value(depth)) return false;
        } while (take(','));
        return take(']');
    }

    bool literal(const char* word) {
        std::string expected(word);
        // Near the end compare() sees a shorter piece, which does not match. Letters following the
        // word are left for the caller, which finds no comma, bracket or end there.
        if (text_.compare(pos_, expected.size(), expected) != 0) return false;
        pos_ += expected.size();
        return true;
    }

    bool digits() {
        size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        return pos_ > start;
    }

    bool number() {
        if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
        // A leading zero stands alone: for 01 the scan stops before the 1, and the caller then
        // refuses the leftover digit.
        if (pos_ < text_.size() && text_[pos_] == '0') {
            ++pos_;
        } else if (!digits()) {
            return false;
        }
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            if (!digits()) return false;
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
            if (!digits()) return false;
        }
        return true;
    }

    bool hex4(uint32_t& unit) {
        // pos_ never exceeds the size, so this unsigned subtraction cannot wrap.
        if (text_.size() - pos_ < 4) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            char h = text_[pos_++];
            unit <<= 4;
            if (h >= '0' && h <= '9')
                unit |= uint32_t(h - '0');
            else if (h >= 'a' && h <= 'f')
                unit |= uint32_t(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                unit |= uint32_t(h - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    bool escape(std::string* out) {
        char e = text_[pos_++];
        // The two strings pair up by index: the letter n at index 5 gives the line feed at index
        // 5.
        const char* plain = "\"\\/bfnrt";
        const char* meant = "\"\\/\b\f\n\r\t";
        for (int i = 0; plain[i]; ++i) {
            if (e == plain[i]) {
                if (out) out->push_back(meant[i]);
                return true;
            }
        }
        if (e != 'u') return false;
        uint32_t code = 0;
        if (!hex4(code)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            uint32_t low = 0;
            // A high surrogate must be followed at once by an escaped low one. For D83D and DE00
            // the sum below is 0x10000 + 0xF400 + 0x200 = 0x1F600.
            if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            // A low surrogate with no high one before it stands for no character.
            return false;
        }
        if (out) appendUtf8(*out, code);
        return true;
    }

    // Each continuation byte carries six bits, and the lead byte shows the length. Code 0xE9
    // becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
    static void appendUtf8(std::string& out, uint32_t code) {
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }

    const std::string& text_;
    size_t pos_ = 0;
};

}  // namespace

bool JsonReader::isValue(const std::string& text) {
    Scanner scanner(text);
    return scanner.value() && scanner.atEnd();
}

bool JsonReader::isMemberList(const std::string& text) {
    // Braces inside the text cannot break out: "a": 1}, {"b": 2 ends the value at its first
    // closing brace, and the rest fails the end check.
    return isValue("{" + text + "}");
}

std::optional<std::string> JsonReader::readStringMember(const std::string& text, const std::string& name) {
    Scanner scanner(text);
    if (!scanner.take('{')) return std::nullopt;
    std::optional<std::string> found;
    if (!scanner.take('}')) {
        do {
            std::string key;
            if (!scanner.string(&key) || !scanner.take(':')) return std::nullopt;
            std::string member;
            // The first string member of that name wins. Earlier ones of another type are skipped,
            // so {"a": 1, "a": "x"} gives x. Names are compared after unescaping.
            if (key == name && !found && scanner.peek('"')) {
                if (!scanner.string(&member)) return std::nullopt;
                found = member;
            } else if (!scanner.value(1)) {
                return std::nullopt;
            }
        } while (scanner.take(','));
        if (!scanner.take('}')) return std::nullopt;
    }
    // A match is handed out only after the whole text has proved well formed.
    if (!scanner.atEnd()) return std::nullopt;
    return found;
}
