#pragma once

#include <optional>
#include <string>

namespace eng {

// The languages the game tells apart; every other one is played in English.
enum class LanguageType { English, Chinese, Japanese };

// The device language: taken from the locale (LC_ALL, then LC_MESSAGES, then LANG, the
// first one set wins) unless overridden, as --lang does.
class Language {
public:
    // The language in force: the override if set, else the locale's.
    static LanguageType getCurrent();
    // Forces a language by code ("en", "zh", "ja"); false (and no change) for other codes.
    static bool setOverride(const std::string& code);
    static void clearOverride();
    static bool hasOverride() { return forcedLanguage().has_value(); }

    // "zh_CN.UTF-8" -> Chinese, "ja_JP" -> Japanese, anything else (C, POSIX, fr_FR) -> English.
    static LanguageType fromLocale(const std::string& locale);
    static LanguageType fromEnvironment();
    // The two-letter code of a language ("en", "zh", "ja").
    static const char* code(LanguageType language);

private:
    static std::optional<LanguageType>& forcedLanguage();
};

}  // namespace eng
