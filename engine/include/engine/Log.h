#pragma once

#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

// printf-style lines to stderr with a level prefix. Keep the game's own texts as they are.
void log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
#define ENG_LOG_INFO(...) ::eng::log(::eng::LogLevel::Info, __VA_ARGS__)
#define ENG_LOG_WARN(...) ::eng::log(::eng::LogLevel::Warning, __VA_ARGS__)
#define ENG_LOG_ERROR(...) ::eng::log(::eng::LogLevel::Error, __VA_ARGS__)

// "debug", "info", "warning" or "error".
const char* logLevelName(LogLevel level);

// Every line also goes to this sink when set (the runner's trace, tests).
void setLogSink(std::function<void(LogLevel, const std::string&)> sink);
// Debug lines are dropped unless enabled.
void setLogLevel(LogLevel minimum);

}  // namespace eng
