/*
 * Turns named events with typed fields into single JSON lines stamped with the frame number and a
 * time derived from it. emit() writes the line to the sink, if there is one, and then passes the
 * unformatted event to the observers. dump() lets its providers fill one set of fields, emits that
 * as an event and also returns the line. Observers and providers draw their ids from one counter,
 * so an id is not shared between the two lists.
 */
#include "engine/Trace.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace eng {
namespace {

// Formats through to_chars so that neither the C locale nor the platform changes a digit.
std::string formatDouble(double value, std::chars_format format, int precision) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) return "null";
    char buffer[64];
#ifdef __cpp_lib_to_chars
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
#else
    // The browser build's standard library has no floating-point to_chars; its printf is the
    // same rule (the standard defines to_chars by it) and its locale is always "C".
    const char* pattern = format == std::chars_format::fixed ? "%.*f" : "%.*g";
    const int length = std::snprintf(buffer, sizeof buffer, pattern, precision, value);
    // snprintf returns the length it wanted, or a negative number on error. The clamp turns -1
    // into 0 and 100 into 63, so the string stays within what was written.
    return std::string(buffer, size_t(std::clamp(length, 0, int(sizeof buffer) - 1)));
#endif
}

// Works on both lists of id and callback pairs; an unknown id changes nothing, and the rest keep
// their order.
template <typename Entries>
void eraseId(Entries& entries, int id) {
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [id](const auto& e) { return e.first == id; }),
        entries.end());
}

}  // namespace

Trace& Trace::getInstance() {
    static Trace trace;
    return trace;
}

void Trace::setSink(std::function<void(const std::string& line)> sink) {
    sink_ = std::move(sink);
}

void Trace::setClock(std::function<unsigned long long()> frameCounter) {
    clock_ = std::move(frameCounter);
}

void Trace::emit(const std::string& ev, const TraceFields& fields) {
    if (!isEnabled()) return;
    if (sink_) {
        const unsigned long long frame = getFrame();
        // Time comes from the frame count at 60 frames per second, not from a wall clock, so frame
        // 90 gives 1.500.
        sink_(formatLine(frame / 60.0, frame, ev, fields));
    }
    // A copy, so an observer may add or remove observers (itself included) while it runs.
    const auto observers = observers_;
    for (const auto& entry : observers) entry.second(ev, fields);
}

int Trace::addObserver(Observer observer) {
    observers_.emplace_back(nextId_, std::move(observer));
    return nextId_++;
}

// An observer removed while an event is going out may still receive that event, since emit() walks
// a copy.
void Trace::removeObserver(int id) {
    eraseId(observers_, id);
}

int Trace::addDumpProvider(DumpProvider provider) {
    dumpProviders_.emplace_back(nextId_, std::move(provider));
    return nextId_++;
}

void Trace::removeDumpProvider(int id) {
    eraseId(dumpProviders_, id);
}

std::string Trace::dump() {
    TraceFields fields;
    // Copied for the same reason as the observers in emit(): a provider may change the list while
    // it runs.
    const auto providers = dumpProviders_;
    for (const auto& entry : providers) entry.second(fields);
    emit("dump", fields);
    const unsigned long long frame = getFrame();
    // Built separately from emit(), so the caller gets the line even when tracing is disabled or
    // has no sink.
    return formatLine(frame / 60.0, frame, "dump", fields);
}

// Fields follow in the order given. Frame 90, event dump and a field n of 3 give
// {"t":1.500,"frame":90,"ev":"dump","n":3}.
std::string Trace::formatLine(double t, unsigned long long frame, const std::string& ev,
                              const TraceFields& fields) {
    std::string line = "{\"t\":" + formatDouble(t, std::chars_format::fixed, 3) +
                       ",\"frame\":" + std::to_string(frame) + ",\"ev\":" + quote(ev);
    for (const auto& [key, value] : fields) {
        line += ',';
        line += quote(key);
        line += ':';
        // formatValue() returns text bare, so strings have to be quoted here.
        line += std::holds_alternative<std::string>(value) ? quote(std::get<std::string>(value))
                                                           : formatValue(value);
    }
    line += '}';
    return line;
}

std::string Trace::formatValue(const TraceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<long long>(&value)) return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value)) {
        // Six significant digits: 0.25 stays 0.25, and 1234567.0 becomes 1.23457e+06.
        return formatDouble(*real, std::chars_format::general, 6);
    }
    return std::get<bool>(value) ? "true" : "false";
}

// Returns the byte count of the well-formed sequence starting at i, or 0 if there is none; i must
// lie inside the text. The bytes E2 82 AC build up 0x2, 0x82 and 0x20AC, which is at least 0x800,
// so the result is 3.
size_t Trace::utf8SequenceLength(const std::string& text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length;
    unsigned minimum;
    unsigned codePoint;
    // C0 and C1 could only begin overlong forms, and leads above F4 would exceed 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    // Checked before the loop reads the following bytes, so a sequence cut off by the end of the
    // text is rejected.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // A value below the minimum was encoded in more bytes than it needs: E0 80 80 gives 0, below
    // 0x800.
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) return 0;
    return length;
}

std::string Trace::quote(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = utf8SequenceLength(text, i);
            if (length == 0) {
                // One replacement per bad byte, then decoding resumes at the very next byte, so
                // valid text after it survives.
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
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
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
    return out;
}

}  // namespace eng
