/*
 * Checks how the language is picked from a locale name, from environment variables and from an
 * override. The second test changes the environment of the whole process and each of its steps
 * builds on the last, so their order matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Language.h"

namespace eng {
namespace {

TEST(Language, FromLocale) {
    struct Case {
        const char* locale;
        LanguageType language;
    };
    // The part before the underscore decides, and what is neither zh nor ja becomes English.
    // jax_XX shows that ja must match that whole part, not just its start.
    const Case cases[] = {
        {"zh_CN.UTF-8", LanguageType::Chinese}, {"zh_TW", LanguageType::Chinese},
        {"zh", LanguageType::Chinese},          {"ja_JP.UTF-8", LanguageType::Japanese},
        {"ja", LanguageType::Japanese},         {"en_US.UTF-8", LanguageType::English},
        {"fr_FR@euro", LanguageType::English},  {"C", LanguageType::English},
        {"POSIX", LanguageType::English},       {"", LanguageType::English},
        {"jax_XX", LanguageType::English},
    };
    for (const Case& c : cases) EXPECT_EQ(Language::fromLocale(c.locale), c.language) << c.locale;
}

TEST(Language, EnvironmentOrderAndOverride) {
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    ::setenv("LANG", "zh_CN.UTF-8", 1);
    EXPECT_EQ(Language::fromEnvironment(), LanguageType::Japanese);  // empty LC_ALL does not count
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Language::getCurrent(), LanguageType::English);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // With the other two gone, LANG decides.
    EXPECT_EQ(Language::getCurrent(), LanguageType::Chinese);

    EXPECT_TRUE(Language::setOverride("ja"));
    EXPECT_EQ(Language::getCurrent(), LanguageType::Japanese);
    // A refused code leaves the earlier override in place.
    EXPECT_FALSE(Language::setOverride("de"));
    EXPECT_EQ(Language::getCurrent(), LanguageType::Japanese);
    Language::clearOverride();
    EXPECT_EQ(Language::getCurrent(), LanguageType::Chinese);
    ::unsetenv("LANG");
    EXPECT_EQ(Language::getCurrent(), LanguageType::English);
}

}  // namespace
}  // namespace eng
