/*
 * Formats printf-style messages, prints those at or above a minimum level to stderr and hands them
 * to an optional sink whatever their level.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace eng {
namespace {
// A static inside a function is built on first use, so logging works even during the start-up of
// other globals.
std::function<void(LogLevel, const std::string&)>& sink() {
    static std::function<void(LogLevel, const std::string&)> s;
    return s;
}
LogLevel& minimumLevel() {
    static LogLevel level = LogLevel::Warning;
    return level;
}
}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void log(LogLevel level, const char* format, ...) {
    const bool shown = level >= minimumLevel();
    if (!shown && !sink()) return;
    va_list args;
    va_start(args, format);
    // Measuring uses up an argument list, so it runs on a copy and the real pass keeps args.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? size_t(length) : 0, '\0');
    // The extra byte is for the terminator, which lands on the string's own. A failed measurement
    // leaves the text empty.
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    if (shown) std::fprintf(stderr, "[%s] %s\n", logLevelName(level), text.c_str());
    if (sink()) sink()(level, text);
}

void setLogSink(std::function<void(LogLevel, const std::string&)> s) {
    // An empty function removes the sink.
    sink() = std::move(s);
}
void setLogLevel(LogLevel minimum) {
    minimumLevel() = minimum;
}

}  // namespace eng
