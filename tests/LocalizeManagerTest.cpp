/*
 * Checks how a resource name gains its language suffix and how the table of translated strings is
 * loaded. The fixture fills a temporary folder, makes it the only search path, and puts paths and
 * language back afterwards. Each test overrides the language first and then asks the manager; for
 * strings, initLoad runs again after every change of language.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/LocalizeManager.h"
#include "engine/FileUtils.h"
#include "engine/Language.h"

namespace {

namespace fs = std::filesystem;

// A resource folder holding a few localized variants, as the only search path.
class LocalizeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable buffer; the path it returns is
        // copied into folder_ before that buffer goes.
        std::string pattern = (fs::temp_directory_path() / "gullible-l10n-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        // Only the existence of these files matters, so each holds a single x.
        for (const char* name : {"Startup_lbl_title.png", "Startup_lbl_title_zh.png", "StageCG_bkg1.png",
                                 "StageCG_bkg1_ja.png", "archive.v2/pic"}) {
            fs::create_directories((fs::path(folder_) / name).parent_path());
            std::ofstream(fs::path(folder_) / name) << "x";
        }
        saved_ = eng::FileUtils::getInstance().getSearchPaths();
        eng::FileUtils::getInstance().setSearchPaths({folder_});
    }
    void TearDown() override {
        eng::FileUtils::getInstance().setSearchPaths(saved_);
        eng::Language::clearOverride();
        fs::remove_all(folder_);
    }

    std::string folder_;
    std::vector<std::string> saved_;
};

// The suffix goes before the last dot, and the plain name comes back when no such file exists: for
// zh the title becomes Startup_lbl_title_zh.png, while for ja it stays Startup_lbl_title.png.
TEST_F(LocalizeManagerTest, PicksTheVariantOfTheDeviceLanguageWhenItExists) {
    struct Case {
        const char* language;
        const char* name;
        const char* expected;
    };
    // The nodot rows name a file that is not in the folder at all and still get their name back
    // unchanged.
    const Case cases[] = {
        {"zh", "Startup_lbl_title.png", "Startup_lbl_title_zh.png"},
        {"ja", "Startup_lbl_title.png", "Startup_lbl_title.png"},  // no _ja file
        {"ja", "StageCG_bkg1.png", "StageCG_bkg1_ja.png"},
        {"en", "Startup_lbl_title.png", "Startup_lbl_title.png"},
        {"zh", "archive.v2/pic", "archive.v2/pic"},  // the dot is in the folder: archive_zh.v2/pic is absent
        {"zh", "nodot", "nodot"},
        {"ja", "nodot", "nodot"},
    };
    for (const Case& c : cases) {
        // Stops the test if the language is refused, as the rows would otherwise run under the
        // previous one.
        ASSERT_TRUE(eng::Language::setOverride(c.language));
        EXPECT_EQ(LocalizeManager::makeResourceFileName(c.name), c.expected) << c.language << " " << c.name;
    }
    EXPECT_EQ(LocalizeManager::makeResourceFileName(nullptr), "");
}

// The only dot in archive.v2/pic lies in the folder part, so the zh candidate is
// archive_zh.v2/pic. Once that file exists it is chosen, though the file's own name carries no
// suffix.
TEST_F(LocalizeManagerTest, TheLastDotCountsEvenInTheFolderPart) {
    fs::create_directories(fs::path(folder_) / "archive_zh.v2");
    std::ofstream(fs::path(folder_) / "archive_zh.v2/pic") << "x";
    ASSERT_TRUE(eng::Language::setOverride("zh"));
    EXPECT_EQ(LocalizeManager::makeResourceFileName("archive.v2/pic"), "archive_zh.v2/pic");
}

TEST_F(LocalizeManagerTest, StringTableOfTheDeviceLanguage) {
    std::ofstream(fs::path(folder_) / "i18n_ja.plist")
        << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>hello</key><string>こんにちは</string>"
           "</dict></plist>";
    LocalizeManager* l10n = LocalizeManager::sharedInstance();
    ASSERT_TRUE(eng::Language::setOverride("ja"));
    l10n->initLoad();
    EXPECT_EQ(l10n->getStringByKey("hello"), "こんにちは");
    // An absent key and a null key both give an empty string.
    EXPECT_EQ(l10n->getStringByKey("missing"), "");
    EXPECT_EQ(l10n->getStringByKey(nullptr), "");

    ASSERT_TRUE(eng::Language::setOverride("zh"));  // no Chinese table in this folder
    l10n->initLoad();
    // Loading without a table must drop the Japanese one, or hello would still be answered in the
    // former language.
    EXPECT_EQ(l10n->getLocalizeDictionary(), nullptr);
    EXPECT_EQ(l10n->getStringByKey("hello"), "");
}

}  // namespace
