/*
 * Picks the language from an override if one is set, else from the environment, with English as
 * the fallback.
 */
#include "engine/Language.h"

#include <cstdlib>

namespace eng {

LanguageType Language::getCurrent() {
    return forcedLanguage().value_or(fromEnvironment());
}

// An unknown code returns false and leaves the earlier override in place.
bool Language::setOverride(const std::string& code) {
    for (LanguageType language : {LanguageType::English, LanguageType::Chinese, LanguageType::Japanese}) {
        if (code == Language::code(language)) {
            forcedLanguage() = language;
            return true;
        }
    }
    return false;
}

void Language::clearOverride() {
    forcedLanguage().reset();
}

// "zh_CN.UTF-8" is cut to "zh". With no separator the whole string is compared.
LanguageType Language::fromLocale(const std::string& locale) {
    // The language is what comes before the territory, encoding or modifier.
    std::string language = locale.substr(0, locale.find_first_of("_.@-"));
    if (language == "zh") return LanguageType::Chinese;
    if (language == "ja") return LanguageType::Japanese;
    return LanguageType::English;
}

LanguageType Language::fromEnvironment() {
    // The first variable that is set and not empty decides, even when its language is unsupported:
    // LC_ALL=fr gives English although LANG may say ja.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && value[0]) return fromLocale(value);
    }
    return LanguageType::English;
}

const char* Language::code(LanguageType language) {
    switch (language) {
        case LanguageType::Chinese:
            return "zh";
        case LanguageType::Japanese:
            return "ja";
        case LanguageType::English:
            break;
    }
    return "en";
}

std::optional<LanguageType>& Language::forcedLanguage() {
    static std::optional<LanguageType> forced;
    return forced;
}

}  // namespace eng
