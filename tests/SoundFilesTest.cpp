// Every effect and music file decodes through SDL_mixer, the game's audio backend, lasts as long as
// its recipe says, and every music track loops without a click.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Recipe {
    std::string name;
    double seconds = 0;
    bool loop = false;
};

// Written by the sound build next to the Resources folder.
std::vector<Recipe> readRecipes() {
    std::vector<Recipe> recipes;
    std::ifstream in(std::string(RESOURCES_DIR) + "/../assets-work/sounds.tsv");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Recipe r;
        std::string kind;
        if (std::getline(fields, r.name, '\t') && fields >> r.seconds >> kind) {
            r.loop = kind == "loop";
            recipes.push_back(r);
        }
    }
    return recipes;
}

std::string resource(const std::string& name) {
    return std::string(RESOURCES_DIR) + "/" + name;
}

class SoundFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        // Mono 16-bit at the files' own rate, so a chunk holds the decoded samples unchanged.
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static std::vector<Sint16> decode(const std::string& name) {
        Mix_Chunk* chunk = Mix_LoadWAV(resource(name).c_str());
        if (!chunk) {
            ADD_FAILURE() << name << ": " << Mix_GetError();
            return {};
        }
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        std::vector<Sint16> out(samples, samples + chunk->alen / sizeof(Sint16));
        Mix_FreeChunk(chunk);
        return out;
    }
};

TEST_F(SoundFilesTest, EverySoundTheGamePlaysIsBuiltAndMusicLoops) {
    std::set<std::string> effects = {"Audio_ao.mp3",
                                     "Audio_bomb_tick.mp3",
                                     "Audio_boos.mp3",
                                     "Audio_brick_broken.mp3",
                                     "Audio_bullet.mp3",
                                     "Audio_cnm_hurt.mp3",
                                     "Audio_congratulations.mp3",
                                     "Audio_error.mp3",
                                     "Audio_gear.mp3",
                                     "Audio_gold.mp3",
                                     "Audio_jump.mp3",
                                     "Audio_lazer.mp3",
                                     "Audio_missile.mp3",
                                     "Audio_spring.mp3"};
    for (int n = 1; n <= 7; ++n) effects.insert("Audio_scale_" + std::to_string(n) + ".mp3");
    std::set<std::string> music = {"Audio_bgm_1.mp3",    "Audio_bgm_2.mp3",         "Audio_bgm_3.mp3",
                                   "Audio_bgm_4.mp3",    "Audio_bgm_5.mp3",         "Audio_bgm_end.mp3",
                                   "Audio_bgm_home.mp3", "Audio_bgm_startup_cg.mp3"};
    std::set<std::string> builtEffects, builtMusic;
    for (const Recipe& r : readRecipes()) (r.loop ? builtMusic : builtEffects).insert(r.name);
    EXPECT_EQ(builtEffects, effects);
    EXPECT_EQ(builtMusic, music);
}

TEST_F(SoundFilesTest, DecodedLengthMatchesTheRecipe) {
    // Encoder delay and padding would add tens of milliseconds; the files carry gapless metadata.
    for (const Recipe& r : readRecipes()) {
        SCOPED_TRACE(r.name);
        std::vector<Sint16> samples = decode(r.name);
        EXPECT_NEAR(double(samples.size()) / kRate, r.seconds, 0.002);
        if (r.loop) {
            Mix_Music* track = Mix_LoadMUS(resource(r.name).c_str());
            ASSERT_NE(track, nullptr) << Mix_GetError();
            EXPECT_NEAR(Mix_MusicDuration(track), r.seconds, 0.002);
            Mix_FreeMusic(track);
        }
    }
}

TEST_F(SoundFilesTest, MusicSeamIsNoBiggerStepThanTheMusicAroundIt) {
    constexpr size_t kAround = 32;
    for (const Recipe& r : readRecipes()) {
        if (!r.loop) continue;
        SCOPED_TRACE(r.name);
        std::vector<Sint16> s = decode(r.name);
        ASSERT_GT(s.size(), 2 * kAround);
        auto step = [&](size_t i) { return std::abs(int(s[i + 1]) - int(s[i])); };
        int around = 0;
        for (size_t i = 0; i + 1 < kAround; ++i) around = std::max({around, step(i), step(s.size() - 2 - i)});
        int seam = std::abs(int(s.front()) - int(s.back()));
        // A click is a jump the signal never makes next to it; a little slack covers codec noise.
        EXPECT_LE(seam, around * 3 / 2 + 64) << "first " << s.front() << ", last " << s.back();
    }
}

}  // namespace
