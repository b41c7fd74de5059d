#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "HeadlessCanvas.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/WindowBackend.h"
#include "engine/WindowSettings.h"

#ifdef GULLIBLE_HAVE_X11
// Last: Xlib's macros (None, Bool, Status) must not reach the headers above.
#include <X11/Xlib.h>
#endif

namespace eng {
namespace {

// HOME (and so the pictures folder) in a fresh folder while the object lives.
class TemporaryHome {
public:
    TemporaryHome() {
        std::string pattern = ::testing::TempDir() + "gfx-home-XXXXXX";
        // mkdtemp replaces the X characters in place, so pattern itself holds the new path.
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
        std::filesystem::create_directories(path_ + "/config");
        const char* home = std::getenv("HOME");
        // Copied before setenv, which may invalidate the pointer from getenv; a null must not
        // reach the string.
        saved_ = home ? home : "";
        setenv("HOME", path_.c_str(), 1);
        // Keeps the user's own user-dirs.dirs from being read.
        setenv("XDG_CONFIG_HOME", (path_ + "/config").c_str(), 1);
    }
    ~TemporaryHome() {
        unsetenv("XDG_CONFIG_HOME");
        setenv("HOME", saved_.c_str(), 1);
        std::filesystem::remove_all(path_);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string saved_;
};

// Windows on SDL's offscreen video driver, drawing in software into the window's own surface
// (the offscreen driver's GL surface keeps its first size), with HOME and the store in a fresh
// folder.
class OffscreenWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        UserDefault::getInstance().setDirectory(home.path() + "/store");
    }
    void TearDown() override {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
    static void pump(WindowBackend& window) {
        for (SDL_Event event; SDL_PollEvent(&event);) window.handleEvent(event);
    }
    static Size sizeOf(WindowBackend& window) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window.getWindow(), &w, &h);
        return Size(float(w), float(h));
    }
    // What a new process would read from the store.
    static int kept(const char* key) {
        UserDefault::getInstance().setDirectory(UserDefault::getInstance().getDirectory());
        return UserDefault::getInstance().getIntegerForKey(key, -1);
    }
    static bool keptFullscreen() {
        UserDefault::getInstance().setDirectory(UserDefault::getInstance().getDirectory());
        return UserDefault::getInstance().getBoolForKey("Window_Fullscreen", false);
    }

    TemporaryHome home;
};

// A 1600 x 600 window shows the design at 1.25 between two black bars 300 wide; a screenshot
// (F12) of it lands in the pictures folder. A block reaching past the design's left edge is cut
// at the picture's edge, off the bar.
TEST_F(OffscreenWindowTest, LetterboxesTheDesignIntoTheWindow) {
    {
        WindowBackend window("test");
        if (!window.isReady()) GTEST_SKIP() << "no offscreen video driver";
        SDL_SetWindowSize(window.getWindow(), 1600, 600);
        pump(window);
        EXPECT_EQ(Director::getInstance().getFrameSize(), Size(1600, 600));

        Scene* scene = Scene::create();
        for (float x : {400.0f, 0.0f}) {
            Sprite* block = Sprite::createWithTexture(
                HeadlessCanvas::makeTexture("test/red", 16, 16, std::vector<uint32_t>(16 * 16, 0xFFFF0000)));
            block->setPosition(x, 240);
            block->setNodeScale(10);  // 160 x 160 design points = 200 x 200 pixels
            scene->addChild(block);
        }
        Director::getInstance().runWithScene(scene);
        SDL_Event f12{};
        f12.type = SDL_KEYDOWN;
        f12.key.keysym.sym = SDLK_F12;
        EXPECT_TRUE(window.handleEvent(f12));
        window.drawFrame();
        window.present();
        Director::getInstance().end();
        AutoreleasePool::getInstance().drain();
    }
    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(home.path() + "/Pictures"))
        shots.push_back(entry);
    ASSERT_EQ(shots.size(), 1u);
    SDL_Surface* shot = IMG_Load(shots[0].c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1600);
    EXPECT_EQ(shot->h, 600);
    auto red = [shot](int x, int y) {
        Uint8 r, g, b;
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) +
                                                    y * shot->pitch + x * shot->format->BytesPerPixel),
                   shot->format, &r, &g, &b);
        return r > 200 && g < 50;
    };
    for (auto [x, y] : {std::pair{800, 300}, {705, 205}, {895, 395}, {302, 300}, {395, 300}})
        EXPECT_TRUE(red(x, y)) << x << "," << y;
    for (auto [x, y] : {std::pair{695, 300}, {905, 300}, {800, 195}, {800, 405}, {297, 300}, {250, 300}})
        EXPECT_FALSE(red(x, y)) << x << "," << y;
    SDL_FreeSurface(shot);
}

// Never smaller than 400 x 240; the windowed size and the fullscreen state come back at the
// next launch, and a fullscreen window's size is not taken for the windowed one.
TEST_F(OffscreenWindowTest, KeepsItsSizeAndFullscreenAcrossLaunches) {
    {
        WindowBackend window("test");
        if (!window.isReady()) GTEST_SKIP() << "no offscreen video driver";
        EXPECT_EQ(sizeOf(window), Size(800, 480));
        SDL_SetWindowSize(window.getWindow(), 100, 60);
        pump(window);
        EXPECT_EQ(sizeOf(window), Size(400, 240));
        // A window manager that pays no heed to the minimum: the window grows back to it.
        SDL_Event shrunk{};
        shrunk.type = SDL_WINDOWEVENT;
        shrunk.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        shrunk.window.data1 = 300;
        shrunk.window.data2 = 600;
        EXPECT_TRUE(window.handleEvent(shrunk));
        pump(window);
        EXPECT_EQ(sizeOf(window), Size(400, 600));
        SDL_SetWindowSize(window.getWindow(), 700, 500);
        pump(window);
        ASSERT_TRUE(WindowSettings::getInstance().toggleFullscreen());
        pump(window);
        EXPECT_TRUE(SDL_GetWindowFlags(window.getWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
        EXPECT_TRUE(keptFullscreen());
        UserDefault::getInstance().flush();
    }
    EXPECT_EQ(kept("Window_Width"), 700);
    EXPECT_EQ(kept("Window_Height"), 500);
    {
        WindowBackend window("test");
        ASSERT_TRUE(window.isReady());
        EXPECT_TRUE(SDL_GetWindowFlags(window.getWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
        ASSERT_TRUE(WindowSettings::getInstance().setFullscreen(false));
        pump(window);
        EXPECT_FALSE(SDL_GetWindowFlags(window.getWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
        EXPECT_FALSE(keptFullscreen());
        EXPECT_EQ(sizeOf(window), Size(700, 500));
    }
}

// Fullscreen and back: the picture is letterboxed to the restored window again, not drawn at
// the fullscreen size and cut (a block in the design's lower-right corner stays in the
// window's), and clicks are mapped to it the same way.
TEST_F(OffscreenWindowTest, LeavingFullscreenFitsThePictureToTheWindowAgain) {
    WindowBackend window("test");
    if (!window.isReady()) GTEST_SKIP() << "no offscreen video driver";
    SDL_SetWindowSize(window.getWindow(), 1000, 600);
    pump(window);
    Scene* scene = Scene::create();
    Sprite* block = Sprite::createWithTexture(
        HeadlessCanvas::makeTexture("test/corner", 16, 16, std::vector<uint32_t>(16 * 16, 0xFFFF0000)));
    block->setPosition(792, 8);  // the design's last 16 x 16 points
    scene->addChild(block);
    Director::getInstance().runWithScene(scene);
    for (bool fullscreen : {true, false}) {
        ASSERT_TRUE(WindowSettings::getInstance().setFullscreen(fullscreen));
        pump(window);
        window.drawFrame();
        window.present();
    }
    ASSERT_EQ(sizeOf(window), Size(1000, 600));
    EXPECT_EQ(Director::getInstance().getFrameSize(), Size(1000, 600));
    EXPECT_EQ(Director::getInstance().convertWindowToDesign(Vec2(1000, 600)), Vec2(800, 0));
    SDL_Renderer* renderer = SDL_GetRenderer(window.getWindow());
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    EXPECT_EQ(viewport.w, 1000);
    EXPECT_EQ(viewport.h, 600);
    window.drawFrame();
    Uint32 pixel = 0;
    const SDL_Rect corner{995, 595, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
    EXPECT_EQ(pixel, 0xFFFF0000u) << std::hex << pixel;
    Director::getInstance().end();
    AutoreleasePool::getInstance().drain();
}

#ifdef GULLIBLE_HAVE_X11
// An X server of the test's own, with no window manager, while the object lives: Xvfb picks a
// free display and writes its number down a pipe. Not running when Xvfb is not installed.
class BareXServer {
public:
    BareXServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        // -noreset: by default the server resets whenever its last client leaves, and a
        // connection tried during the reset (SDL probes the display, then opens it) is refused.
        const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen",  "0",
                              "1280x800x24", "-nolisten",  "tcp",      "-noreset", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // The number and its newline come in two writes, and the server gives up if the second
        // finds the pipe closed: read up to the newline.
        std::string number;
        char c = 0;
        while (pid_ && number.size() < 16 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        if (c == '\n' && !number.empty()) display_ = ":" + number;
        close(fds[0]);
        // The server names its display a moment before it takes connections.
        for (int tries = 0; !display_.empty() && !isReachable(); ++tries) {
            if (tries == 60) display_.clear();
            usleep(50000);
        }
    }
    ~BareXServer() {
        if (!pid_) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // Empty when the server did not start.
    const std::string& display() const { return display_; }

private:
    bool isReachable() const {
        Display* connection = XOpenDisplay(display_.c_str());
        if (connection) XCloseDisplay(connection);
        return connection != nullptr;
    }

    pid_t pid_ = 0;
    std::string display_;
};

// With no window manager to grant it, fullscreen is refused (logged) rather than believed: the
// window stays as it is, the picture keeps fitting it, the kept state stays windowed, and a
// window kept fullscreen opens in a window.
TEST(WindowBackendOnX11, FullscreenWithoutAWindowManagerIsRefused) {
    BareXServer server;
    if (server.display().empty()) GTEST_SKIP() << "no Xvfb";
#if defined(__SANITIZE_ADDRESS__)
    // The X and D-Bus client libraries under SDL's X11 driver keep some of what they allocate
    // for the life of the process.
    __lsan::ScopedDisabler systemLibrariesKeepTheirs;
#endif
    TemporaryHome home;
    UserDefault::getInstance().setDirectory(home.path() + "/store");
    setenv("DISPLAY", server.display().c_str(), 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    for (bool keptFullscreen : {false, true}) {
        UserDefault::getInstance().setBoolForKey("Window_Fullscreen", keptFullscreen);
        WindowBackend window("test");
        ASSERT_TRUE(window.isReady()) << SDL_GetError();
        EXPECT_FALSE(WindowSettings::getInstance().isFullscreen()) << keptFullscreen;
        EXPECT_FALSE(WindowSettings::getInstance().setFullscreen(true));
        for (SDL_Event event; SDL_PollEvent(&event);) window.handleEvent(event);
        EXPECT_FALSE(SDL_GetWindowFlags(window.getWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
        EXPECT_FALSE(WindowSettings::getInstance().isFullscreen());
        EXPECT_EQ(Director::getInstance().getFrameSize(), Size(800, 480)) << keptFullscreen;
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

// The last frame is kept in a texture of the window's size: once the window has grown (bars now
// beside the picture), the frame drawn with the shortcuts is the one drawn plainly. The window
// draws with the renderer SDL's hint names, or with the one it picks itself when none is named.
void checkKeptFrameFollowsTheWindowSize(const char* namedRenderer, const std::string& expectedRenderer) {
    BareXServer server;
    if (server.display().empty()) GTEST_SKIP() << "no Xvfb";
    TemporaryHome home;
    UserDefault::getInstance().setDirectory(home.path() + "/store");
    setenv("DISPLAY", server.display().c_str(), 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (namedRenderer) SDL_SetHint(SDL_HINT_RENDER_DRIVER, namedRenderer);
    {
        WindowBackend window("test");
        ASSERT_TRUE(window.isReady()) << SDL_GetError();
        Renderer& renderer = window.getRenderer();
        SDL_RendererInfo info{};
        ASSERT_EQ(SDL_GetRendererInfo(renderer.sdl(), &info), 0);
        if (namedRenderer && std::string(info.name) != expectedRenderer)
            GTEST_SKIP() << "no " << expectedRenderer << " on the X server";
        EXPECT_EQ(std::string(info.name), expectedRenderer);
        // SDL's software renderer says it waits for vsync, and never does.
        if (expectedRenderer == "software") {
            EXPECT_FALSE(window.waitsForVsync());
        }
        Scene* scene = Scene::create();
        Sprite* block = Sprite::createWithTexture(
            HeadlessCanvas::makeTexture("test/red", 16, 16, std::vector<uint32_t>(16 * 16, 0xFFFF0000)));
        block->setPosition(400, 240);
        block->setNodeScale(10);
        scene->addChild(block);
        Director::getInstance().runWithScene(scene);
        const auto frame = [&](bool shortcuts) {
            renderer.setShortcuts(shortcuts);
            window.drawFrame();
            renderer.finish();
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer.sdl(), &w, &h);
            std::vector<uint32_t> pixels(size_t(w) * size_t(h));
            EXPECT_EQ(SDL_RenderReadPixels(renderer.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                           w * int(sizeof(uint32_t))),
                      0);
            window.present();
            return pixels;
        };
        frame(true);
        frame(true);
        SDL_SetWindowSize(window.getWindow(), 1000, 480);
        for (int tries = 0; tries < 100 && Director::getInstance().getFrameSize() != Size(1000, 480);
             ++tries) {
            SDL_Delay(10);
            for (SDL_Event event; SDL_PollEvent(&event);) window.handleEvent(event);
        }
        ASSERT_EQ(Director::getInstance().getFrameSize(), Size(1000, 480));
        block->setPosition(300, 240);
        const std::vector<uint32_t> quick = frame(true);
        const std::vector<uint32_t> plain = frame(false);
        ASSERT_EQ(quick.size(), size_t(1000 * 480));
        EXPECT_TRUE(quick == plain);
        // The red block is where it was moved to, and nowhere else.
        EXPECT_EQ(quick[240 * 1000 + 400] & 0xFFFFFF, 0xFF0000u);
        EXPECT_NE(quick[240 * 1000 + 500] & 0xFFFFFF, 0xFF0000u);
        Director::getInstance().end();
        AutoreleasePool::getInstance().drain();
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}

#if !defined(__SANITIZE_ADDRESS__)
// Mesa's GL driver keeps memory it never frees, which the leak checker would blame on us.
TEST(WindowBackendOnX11, KeptFrameFollowsTheWindowSizeInOpenGL) {
    checkKeptFrameFollowsTheWindowSize("opengl", "opengl");
}
#endif

// Xvfb offers no direct rendering, so the window draws in software there, unsynced: the loop
// must pace itself.
TEST(WindowBackendOnX11, WithoutDirectRenderingTheWindowDrawsInSoftware) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler systemLibrariesKeepTheirs;
#endif
    checkKeptFrameFollowsTheWindowSize(nullptr, "software");
}

#endif

// Screenshots go where the desktop keeps pictures, as user-dirs.dirs says.
TEST(WindowBackend, PicturesFolderComesFromUserDirs) {
    TemporaryHome temporary;
    const std::string& home = temporary.path();
    const std::string config = home + "/config";
    struct Case {
        const char* file;  // null: no user-dirs.dirs at all
        std::string folder;
    };
    // $HOME is expanded and an absolute path is taken as it is. A bare home folder, a relative
    // path, a commented line and an unclosed quote all fall back to Pictures.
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
        // Each case starts without the file, so the null case really has none.
        std::filesystem::remove(config + "/user-dirs.dirs");
        if (c.file) std::ofstream(config + "/user-dirs.dirs") << c.file;
        EXPECT_EQ(WindowBackend::picturesDirectory(), c.folder) << (c.file ? c.file : "no file");
    }
}

}  // namespace
}  // namespace eng
