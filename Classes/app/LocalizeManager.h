#pragma once

#include <optional>
#include <string>

#include "engine/Value.h"

// Picks the Chinese or Japanese variant of a picture by file name and holds the string
// table of the device language.
class LocalizeManager {
public:
    static LocalizeManager* sharedInstance();
    virtual ~LocalizeManager() = default;

    // Loads "i18n_zh.plist", "i18n_ja.plist" or "i18n_en.plist" for the device language.
    void initLoad();
    // name with "_zh"/"_ja" before its last '.', when that file exists; name otherwise.
    static std::string makeResourceFileName(const char* name);
    // Empty when the key is null or absent, or no table is loaded.
    std::string getStringByKey(const char* key) const;

    // Null when no table is loaded.
    virtual const eng::ValueMap* getLocalizeDictionary() const;
    virtual void setLocalizeDictionary(std::optional<eng::ValueMap> dictionary);

private:
    LocalizeManager() = default;
    std::optional<eng::ValueMap> dictionary_;
};
