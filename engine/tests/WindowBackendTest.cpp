#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/WindowBackend.h"

namespace eng {
namespace {

// Screenshots go where the desktop keeps pictures, as user-dirs.dirs says.
TEST(WindowBackend, PicturesFolderComesFromUserDirs) {
    const std::string home = ::testing::TempDir() + "gfx-home";
    const std::string config = home + "/config";
    std::filesystem::create_directories(config);
    const char* savedHome = std::getenv("HOME");
    const std::string keptHome = savedHome ? savedHome : "";
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    struct Case {
        const char* file;  // null: no user-dirs.dirs at all
        std::string folder;
    };
    const Case cases[] = {
        {nullptr, home + "/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home + "/Bilder"},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"/srv/shots\"\n", "/srv/shots"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", home + "/Pictures"},
        {"XDG_PICTURES_DIR=\"shots\"\n", home + "/Pictures"},
        {"# XDG_PICTURES_DIR=\"/elsewhere\"\n", home + "/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/open\n", home + "/Pictures"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(config + "/user-dirs.dirs");
        if (c.file) std::ofstream(config + "/user-dirs.dirs") << c.file;
        EXPECT_EQ(WindowBackend::picturesDirectory(), c.folder) << (c.file ? c.file : "no file");
    }
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", keptHome.c_str(), 1);
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace eng
