// Every effect and music file plays through the engine's mixer backend, decodes to as long as its
// recipe says, and every music track loops without a click.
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

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/SdlAudioBackend.h"

namespace {

// One row of the sound list: the file name, its intended length, and whether it is looping music
// or a one-shot effect.
struct Recipe {
    std::string name;
    double seconds = 0;
    bool loop = false;
};

// Written by the sound build next to the Resources folder.
std::vector<Recipe> readRecipes() {
    std::vector<Recipe> recipes;
    // If the file cannot be opened the list is empty. The comparison of names is the test that
    // fails then, as the others loop over the rows.
    std::ifstream in(std::string(RESOURCES_DIR) + "/../assets-work/sounds.tsv");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Recipe r;
        std::string kind;
        // The name runs up to the tab and may hold spaces; the other fields are split on
        // whitespace. A row without a readable length or kind is skipped.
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
    // Runs once for the suite, and the driver variable is set before the mixer opens because SDL
    // reads it when audio starts. The rate and channel count of the opened device are kept for
    // decode and the length checks.
    static void SetUpTestSuite() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto mixer = eng::SdlAudioBackend::open();
        ASSERT_NE(mixer, nullptr);
        eng::AudioEngine::getInstance().setBackend(std::move(mixer));
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
        Uint16 format = 0;
        Mix_QuerySpec(&rate_, &format, &channels_);
        // decode reads chunk bytes as signed 16-bit samples in native byte order, which is right
        // for this format alone.
        ASSERT_EQ(format, AUDIO_S16SYS);
    }
    static void TearDownTestSuite() { eng::AudioEngine::getInstance().end(); }

    // The first channel's samples, as the mixer holds them once decoded.
    static std::vector<Sint16> decode(const std::string& name) {
        // SDL_mixer converts the file to the opened device's rate, format and channels while
        // loading, so the mixer must be open before decode is called.
        Mix_Chunk* chunk = Mix_LoadWAV(resource(name).c_str());
        if (!chunk) {
            ADD_FAILURE() << name << ": " << Mix_GetError();
            return {};
        }
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        std::vector<Sint16> out;
        // alen counts bytes and the channels are interleaved. With two channels, 400 bytes are 200
        // samples, and stepping by 2 keeps 100 of them.
        for (size_t i = 0; i < chunk->alen / sizeof(Sint16); i += channels_) out.push_back(samples[i]);
        Mix_FreeChunk(chunk);
        return out;
    }

    static int rate_;
    static int channels_;
};

int SoundFilesTest::rate_ = 0;
// Must not start at 0: decode advances by this value, and a step of 0 would never reach the end of
// the samples.
int SoundFilesTest::channels_ = 1;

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
    // Whole sets are compared, so a file built but not listed fails just as a missing one does,
    // and a track marked with the wrong kind upsets both sets.
    std::set<std::string> builtEffects, builtMusic;
    for (const Recipe& r : readRecipes()) (r.loop ? builtMusic : builtEffects).insert(r.name);
    EXPECT_EQ(builtEffects, effects);
    EXPECT_EQ(builtMusic, music);
}

TEST_F(SoundFilesTest, EachPlaysThroughTheAudioEngine) {
    eng::AudioEngine& audio = eng::AudioEngine::getInstance();
    for (const Recipe& r : readRecipes()) {
        SCOPED_TRACE(r.name);
        if (r.loop) {
            audio.playBackgroundMusic(r.name);
            // Each track is stopped before the next begins, so a 1 here comes from the one just
            // started.
            EXPECT_EQ(Mix_PlayingMusic(), 1);
            audio.stopBackgroundMusic();
        } else {
            EXPECT_NE(audio.playEffect(r.name), 0u);
            audio.stopAllEffects();
        }
    }
}

TEST_F(SoundFilesTest, DecodedLengthMatchesTheRecipe) {
    // Encoder delay and padding would add tens of milliseconds; the files carry gapless metadata.
    for (const Recipe& r : readRecipes()) {
        SCOPED_TRACE(r.name);
        std::vector<Sint16> samples = decode(r.name);
        // decode keeps one value per frame, so the count divided by the rate gives seconds. At
        // 44100 Hz the 2 ms tolerance is about 88 frames.
        EXPECT_NEAR(double(samples.size()) / rate_, r.seconds, 0.002);
        if (r.loop) {
            // Music goes through a separate loader from effects, so the length it reports is
            // checked as well.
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
        // The loop below looks at 32 samples from each end; with too few, s.size() - 2 - i would
        // wrap around, as size_t has no negative values.
        ASSERT_GT(s.size(), 2 * kAround);
        auto step = [&](size_t i) { return std::abs(int(s[i + 1]) - int(s[i])); };
        int around = 0;
        // Takes the largest step among the 31 neighbouring pairs at each end. The last pair starts
        // at s.size() - 2, which keeps i + 1 in range.
        for (size_t i = 0; i + 1 < kAround; ++i) around = std::max({around, step(i), step(s.size() - 2 - i)});
        // On repeat the first sample follows the last, so their difference is the step heard at
        // the seam.
        int seam = std::abs(int(s.front()) - int(s.back()));
        // A click is a jump the signal never makes next to it; a little slack covers codec noise.
        EXPECT_LE(seam, around * 3 / 2 + 64) << "first " << s.front() << ", last " << s.back();
    }
}

}  // namespace
