/*
 * Picks language-specific resources from the suffix of the device language. Picture names are
 * resolved on each call and checked against the files, while strings come from the table that
 * initLoad puts into dictionary_. Without a table, lookups give empty text.
 */
#include "app/LocalizeManager.h"

#include "engine/FileUtils.h"
#include "engine/Language.h"
#include "engine/PlistReader.h"

namespace {
// An empty suffix stands for the plain, unsuffixed pictures, which serve every language but
// Chinese and Japanese.
const char* suffixForDeviceLanguage() {
    switch (eng::Language::getCurrent()) {
        case eng::LanguageType::Chinese: return "_zh";
        case eng::LanguageType::Japanese: return "_ja";
        default: return "";
    }
}
}  // namespace

LocalizeManager* LocalizeManager::sharedInstance() {
    static LocalizeManager* instance = new LocalizeManager();
    return instance;
}

void LocalizeManager::initLoad() {
    std::string suffix = suffixForDeviceLanguage();
    // Pictures of the default language have no suffix but its table does, so the empty suffix
    // becomes "_en" here and gives "i18n_en.plist".
    std::string table = "i18n" + (suffix.empty() ? std::string("_en") : suffix) + ".plist";
    std::optional<eng::Value> root = eng::PlistReader::readFile(table);
    if (root && root->getType() == eng::Value::Type::Dictionary) {
        setLocalizeDictionary(root->asDictionary());
    } else {
        // A file that is absent or holds no dictionary also drops a table set earlier, so strings
        // of another language cannot linger.
        setLocalizeDictionary(std::nullopt);
    }
}

std::string LocalizeManager::makeResourceFileName(const char* name) {
    if (!name) return std::string();
    std::string original(name);
    std::string suffix = suffixForDeviceLanguage();
    size_t dot = original.rfind('.');
    if (suffix.empty() || dot == std::string::npos) return original;
    // With "_ja", "menu.png" has its dot at 4 and becomes "menu" + "_ja" + ".png".
    std::string localized = original.substr(0, dot) + suffix + original.substr(dot);
    return eng::FileUtils::getInstance().isFileExist(localized) ? localized : original;
}

std::string LocalizeManager::getStringByKey(const char* key) const {
    if (!key || !dictionary_) return std::string();
    auto it = dictionary_->find(key);
    return it == dictionary_->end() ? std::string() : it->second.asString();
}

const eng::ValueMap* LocalizeManager::getLocalizeDictionary() const {
    return dictionary_ ? &*dictionary_ : nullptr;
}

void LocalizeManager::setLocalizeDictionary(std::optional<eng::ValueMap> dictionary) {
    dictionary_ = std::move(dictionary);
}
