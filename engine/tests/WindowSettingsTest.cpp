#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ResourceTest.h"
#include "engine/UserDefault.h"
#include "engine/WindowSettings.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

class WindowSettingsTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        dir_ = fs::temp_directory_path() / ("gullible-window-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        UserDefault::getInstance().setDirectory(dir_.string());
    }
    void TearDown() override {
        WindowSettings::getInstance().setSwitcher(nullptr);
        fs::remove_all(dir_);
        ResourceTest::TearDown();
    }
    fs::path dir_;
};

// A kept size is only trusted between the minimum and the largest screen; anything else is
// damage, said once, and the window opens at the design size.
TEST_F(WindowSettingsTest, AnUnusableKeptSizeFallsBackToTheDesignSize) {
    struct Case {
        int width, height;  // as kept; -1 = not kept at all
        Size opened;
        bool logged;
    };
    const Case cases[] = {
        {-1, -1, {800, 480}, false},       {1280, 720, {1280, 720}, false},
        {400, 240, {400, 240}, false},     {399, 600, {800, 480}, true},
        {900, 100, {800, 480}, true},      {-1280, 720, {800, 480}, true},
        {1280, 2000000, {800, 480}, true}, {16384, 16384, {16384, 16384}, false},
    };
    UserDefault& store = UserDefault::getInstance();
    for (const Case& c : cases) {
        UserDefault::getInstance().setDirectory(dir_.string());
        if (c.width != -1) {
            store.setIntegerForKey("Window_Width", c.width);
            store.setIntegerForKey("Window_Height", c.height);
        }
        logs_.clear();
        EXPECT_EQ(WindowSettings::getInstance().getWindowSize(), c.opened) << c.width << "x" << c.height;
        EXPECT_EQ(logs_.size(), c.logged ? 1u : 0u) << c.width << "x" << c.height;
        fs::remove_all(dir_);
    }
}

// Every switch of fullscreen goes through one function: the open window follows, and the
// state is kept only when it did; with no window (headless) the state is simply kept.
TEST_F(WindowSettingsTest, FullscreenIsKeptOnlyWhenTheWindowSwitched) {
    WindowSettings& settings = WindowSettings::getInstance();
    EXPECT_FALSE(settings.isFullscreen());
    EXPECT_TRUE(settings.toggleFullscreen());
    UserDefault::getInstance().setDirectory(dir_.string());
    EXPECT_TRUE(settings.isFullscreen()) << "flushed at once";

    std::vector<bool> asked;
    bool switches = false;
    settings.setSwitcher([&](bool fullscreen) {
        asked.push_back(fullscreen);
        return switches;
    });
    EXPECT_FALSE(settings.setFullscreen(false));
    EXPECT_TRUE(settings.isFullscreen());
    switches = true;
    EXPECT_TRUE(settings.toggleFullscreen());
    EXPECT_FALSE(settings.isFullscreen());
    EXPECT_EQ(asked, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace eng
