/*
 * Runs WindowBackend without a desktop and looks at where its screenshots go and what they show.
 * One test draws a scene in an offscreen window, asks for a screenshot with an F12 event and
 * measures the saved image; the other only asks for the pictures folder under different settings
 * files. Both hold a TemporaryHome, which points the environment at a throwaway folder, so it has
 * to be created before the backend is used.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "HeadlessCanvas.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/WindowBackend.h"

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

// A window on SDL's offscreen video driver, stretched to 1600 x 600: the design is scaled 2
// across and 1.25 up, and a screenshot (F12) of it lands in the pictures folder.
TEST(WindowBackend, StretchesTheDesignToTheWindow) {
    TemporaryHome home;
    // SDL reads these hints while it sets up video and the renderer, so they come before the
    // window.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Software into the window's own surface: the offscreen driver's GL surface keeps its
    // first size.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    {
        WindowBackend window("test");
        if (!window.isReady()) GTEST_SKIP() << "no offscreen video driver";
        SDL_SetWindowSize(window.getWindow(), 1600, 600);
        // The resize reaches the backend as events; the Director learns the new frame size from
        // them.
        for (SDL_Event event; SDL_PollEvent(&event);) window.handleEvent(event);
        EXPECT_EQ(Director::getInstance().getFrameSize(), Size(1600, 600));

        Scene* scene = Scene::create();
        Sprite* block = Sprite::createWithTexture(
            HeadlessCanvas::makeTexture("test/red", 16, 16, std::vector<uint32_t>(16 * 16, 0xFFFF0000)));
        block->setPosition(400, 240);
        block->setNodeScale(10);  // 160 x 160 design points = 320 x 200 pixels
        scene->addChild(block);
        Director::getInstance().runWithScene(scene);
        // No frame has been drawn yet, so the key press can only request a picture; it is taken
        // from the frame drawn and presented below.
        SDL_Event f12{};
        f12.type = SDL_KEYDOWN;
        f12.key.keysym.sym = SDLK_F12;
        EXPECT_TRUE(window.handleEvent(f12));
        window.drawFrame();
        window.present();
        // The scene and its nodes are let go while the window they were drawn in still exists.
        Director::getInstance().end();
        AutoreleasePool::getInstance().drain();
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    std::vector<std::filesystem::path> shots;
    // TemporaryHome makes no Pictures folder, so the backend must have created it.
    for (const auto& entry : std::filesystem::directory_iterator(home.path() + "/Pictures"))
        shots.push_back(entry);
    ASSERT_EQ(shots.size(), 1u);
    SDL_Surface* shot = IMG_Load(shots[0].c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1600);
    EXPECT_EQ(shot->h, 600);
    // Rows start at multiples of pitch, which may exceed the width in bytes. The limits leave room
    // for small colour differences.
    auto red = [shot](int x, int y) {
        Uint8 r, g, b;
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) +
                                                    y * shot->pitch + x * shot->format->BytesPerPixel),
                   shot->format, &r, &g, &b);
        return r > 200 && g < 50;
    };
    // The block is centred on (800, 300) and covers x 640 to 960 and y 200 to 400; the points lie
    // 5 pixels inside or outside its edges. An even scale of 1.25 would cover only x 700 to 900
    // and miss (645, 205).
    for (auto [x, y] : {std::pair{800, 300}, {645, 205}, {955, 395}}) EXPECT_TRUE(red(x, y)) << x << "," << y;
    for (auto [x, y] : {std::pair{635, 300}, {965, 300}, {800, 195}, {800, 405}})
        EXPECT_FALSE(red(x, y)) << x << "," << y;
    SDL_FreeSurface(shot);
}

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
