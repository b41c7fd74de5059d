#pragma once

#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

// printf-style lines with a level prefix to stderr, from the stderr level up; the sink, when
// set, gets every line. Keep the game's own texts as they are. Debug is for chatter that only
// a developer reads (the host bridge's calls, the advert counters).
void log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
#define ENG_LOG_DEBUG(...) ::eng::log(::eng::LogLevel::Debug, __VA_ARGS__)
#define ENG_LOG_INFO(...) ::eng::log(::eng::LogLevel::Info, __VA_ARGS__)
#define ENG_LOG_WARN(...) ::eng::log(::eng::LogLevel::Warning, __VA_ARGS__)
#define ENG_LOG_ERROR(...) ::eng::log(::eng::LogLevel::Error, __VA_ARGS__)

// "debug", "info", "warning" or "error".
const char* logLevelName(LogLevel level);

// Every line, whatever its level, also goes to this sink when set (the runner's trace, tests).
void setLogSink(std::function<void(LogLevel, const std::string&)> sink);
// The lowest level shown on stderr: warnings by default, so a player's terminal stays quiet.
void setLogLevel(LogLevel minimum);

}  // namespace eng
