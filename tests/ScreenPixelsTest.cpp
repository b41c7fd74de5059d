// Every screen drawn twice from the same moment: plainly (every quad sent and blended) and
// with the renderer's shortcuts (nothing off the screen or hidden under an opaque rectangle,
// opaque pictures and rectangles drawn unblended, the clear parts of large pictures left out).
// The two frames must match pixel for pixel, in SDL's software renderer (headless) and in
// OpenGL (a window on SDL's offscreen driver, where there is one). Every frame before is drawn
// with the shortcuts too, so that headless the last one is drawn only where it changed; ten
// seconds in, the stages whose idle hero dies show the lose overlay.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "TempStore.h"
#include "app/DesktopHost.h"
#include "app/JavaPlatform.h"
#include "app/StageMap.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FontLibrary.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/WindowBackend.h"
#include "menus/ScreenShortcuts.h"

namespace {

// A menu screen by its runner name, or stage world-stage.
struct Screen {
    std::string name;
    int world = 0, stage = 0;
};

enum class Drawing { Software, OpenGl };

// Test listings name the screen rather than dump its bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}
void PrintTo(Drawing drawing, std::ostream* out) {
    *out << (drawing == Drawing::Software ? "software" : "opengl");
}

std::vector<Screen> everyScreen() {
    std::vector<Screen> screens;
    for (const char* name : {"title", "selection", "settings", "about", "cutscene", "ending"})
        screens.push_back(Screen{name, 0, 0});
    for (int world = 1; world <= 4; ++world) {
        for (int stage = 1; stage <= 6; ++stage)
            screens.push_back(
                Screen{"stage" + std::to_string(world) + "_" + std::to_string(stage), world, stage});
    }
    return screens;
}

class ScreenPixelsTest : public ::testing::TestWithParam<std::tuple<Screen, Drawing>> {
protected:
    void SetUp() override {
        eng::setLogSink([](eng::LogLevel, const std::string&) {});
        JavaPlatform::setHost(&host_);
        saved_ = eng::FileUtils::getInstance().getSearchPaths();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        eng::AudioEngine::getInstance().setBackend(std::make_unique<eng::HeadlessAudioBackend>());
        if (std::get<Drawing>(GetParam()) == Drawing::Software) {
            auto headless = std::make_unique<eng::HeadlessBackend>();
            ASSERT_TRUE(headless->isReady());
            backend_ = std::move(headless);
            return;
        }
#if defined(__SANITIZE_ADDRESS__)
        // Mesa's GL driver keeps memory it never frees, which the leak checker would blame on us.
        GTEST_SKIP() << "OpenGL is not checked in a sanitizer build";
#endif
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        auto window = std::make_unique<eng::WindowBackend>("test");
        SDL_RendererInfo info{};
        const bool gl = window->isReady() && SDL_GetRendererInfo(window->getRenderer().sdl(), &info) == 0 &&
                        std::string(info.name) == "opengl";
        backend_ = std::move(window);
        if (!gl) GTEST_SKIP() << "no OpenGL on the offscreen video driver";
    }
    void TearDown() override {
        eng::Director::getInstance().end();
        eng::AutoreleasePool::getInstance().drain();
        backend_.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        eng::TextureCache::getInstance().removeAllTextures();
        // The labels' fonts, and fontconfig with them, as the game lets them go at exit.
        eng::FontLibrary::getInstance().closeAll();
        eng::FileUtils::getInstance().setSearchPaths(saved_);
        JavaPlatform::setHost(nullptr);
        eng::setLogSink(nullptr);
    }

    // The frame as the backend drew it, row by row from the top.
    std::vector<uint32_t> frame(bool shortcuts) {
        eng::Renderer& renderer = backend_->getRenderer();
        renderer.setShortcuts(shortcuts);
        backend_->drawFrame();
        renderer.finish();
        const int w = int(eng::Director::kDesignWidth), h = int(eng::Director::kDesignHeight);
        std::vector<uint32_t> pixels(size_t(w) * size_t(h));
        EXPECT_EQ(SDL_RenderReadPixels(renderer.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                       w * int(sizeof(uint32_t))),
                  0);
        backend_->present();
        return pixels;
    }

    TempStore store_;
    DesktopHost host_;
    std::vector<std::string> saved_;
    std::unique_ptr<eng::DisplayBackend> backend_;
};

TEST_P(ScreenPixelsTest, ShortcutsDrawThePlainPicture) {
    const Screen& screen = std::get<Screen>(GetParam());
    eng::Director& director = eng::Director::getInstance();
    director.runWithScene(eng::Scene::create());
    director.step();
    if (screen.world) {
        StageMap::sharedInstance()->gotoStage(screen.world, screen.stage);
    } else {
        ASSERT_TRUE(ScreenShortcuts::open(screen.name));
    }
    for (int step = 0; step < 600; ++step) {
        director.step();
        frame(true);
    }

    const std::vector<uint32_t> quick = frame(true);
    const std::vector<uint32_t> plain = frame(false);
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] == quick[i]) continue;
        if (differing++ == 0) first = i;
    }
    const int width = int(eng::Director::kDesignWidth);
    EXPECT_EQ(differing, 0u) << "first at x " << first % width << ", y " << first / width
                             << " from the top: " << std::hex << plain[first] << " plainly, " << quick[first]
                             << " with shortcuts";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenPixelsTest,
                         ::testing::Combine(::testing::ValuesIn(everyScreen()),
                                            ::testing::Values(Drawing::Software, Drawing::OpenGl)),
                         [](const ::testing::TestParamInfo<std::tuple<Screen, Drawing>>& info) {
                             return std::get<Screen>(info.param).name +
                                    (std::get<Drawing>(info.param) == Drawing::Software ? "_software"
                                                                                        : "_opengl");
                         });

}  // namespace
