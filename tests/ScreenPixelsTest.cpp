// Every screen drawn twice from the same moment: plainly (every quad sent and blended) and
// with the renderer's shortcuts (nothing off the screen or hidden under an opaque rectangle,
// opaque pictures and rectangles drawn unblended). The two frames must match pixel for pixel.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "TempStore.h"
#include "app/DesktopHost.h"
#include "app/JavaPlatform.h"
#include "app/StageMap.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "menus/ScreenShortcuts.h"

namespace {

// A menu screen by its runner name, or stage world-stage.
struct Screen {
    std::string name;
    int world = 0, stage = 0;
};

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

class ScreenPixelsTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        eng::setLogSink([](eng::LogLevel, const std::string&) {});
        JavaPlatform::setHost(&host_);
        saved_ = eng::FileUtils::getInstance().getSearchPaths();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        eng::AudioEngine::getInstance().setBackend(std::make_unique<eng::HeadlessAudioBackend>());
        backend_ = std::make_unique<eng::HeadlessBackend>();
        ASSERT_TRUE(backend_->isReady());
    }
    void TearDown() override {
        eng::Director::getInstance().end();
        eng::AutoreleasePool::getInstance().drain();
        backend_.reset();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance().setSearchPaths(saved_);
        JavaPlatform::setHost(nullptr);
        eng::setLogSink(nullptr);
    }

    // The frame as the backend drew it, row by row.
    std::vector<uint32_t> frame(bool shortcuts) {
        backend_->getRenderer().setShortcuts(shortcuts);
        backend_->drawFrame();
        backend_->present();
        const SDL_Surface* surface = backend_->getSurface();
        std::vector<uint32_t> pixels(size_t(surface->w) * size_t(surface->h));
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(&pixels[size_t(y) * size_t(surface->w)],
                        static_cast<const uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch),
                        size_t(surface->w) * sizeof(uint32_t));
        return pixels;
    }

    TempStore store_;
    DesktopHost host_;
    std::vector<std::string> saved_;
    std::unique_ptr<eng::HeadlessBackend> backend_;
};

TEST_P(ScreenPixelsTest, ShortcutsDrawThePlainPicture) {
    const Screen& screen = GetParam();
    eng::Director& director = eng::Director::getInstance();
    director.runWithScene(eng::Scene::create());
    director.step();
    if (screen.world) {
        StageMap::sharedInstance()->gotoStage(screen.world, screen.stage);
    } else {
        ASSERT_TRUE(ScreenShortcuts::open(screen.name));
    }
    for (int step = 0; step < 120; ++step) director.step();

    const std::vector<uint32_t> plain = frame(false);
    const unsigned plainQuads = backend_->getRenderer().drawCalls();
    const std::vector<uint32_t> quick = frame(true);
    EXPECT_LE(backend_->getRenderer().drawCalls(), plainQuads);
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

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenPixelsTest, ::testing::ValuesIn(everyScreen()),
                         [](const ::testing::TestParamInfo<Screen>& info) { return info.param.name; });

}  // namespace
