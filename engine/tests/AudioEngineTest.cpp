/*
 * Checks AudioEngine against three backends: the headless one, the SDL mixer on a dummy driver,
 * and a listener that writes down what it is told. Requests go in through the engine, and the
 * results are read from trace events, the log lines in logs_, SDL_mixer's own state or the
 * listener's list. The fixture supplies one playable file and one broken one in a folder of its
 * own. The engine is a single shared object and its volumes outlive a change of backend, so tests
 * that alter them set them back to 100.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ResourceTest.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/SdlAudioBackend.h"
#include "engine/Trace.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

// A short mono 16-bit tone.
void writeWav(const fs::path& path) {
    // A tenth of a second: 2205 samples, or 4410 bytes of data.
    const uint32_t rate = 22050, samples = rate / 10;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, so 36 + 4410 = 4446 here.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    // A 16-byte format chunk: PCM, one channel, the rate, 44100 bytes per second, 2 bytes per
    // frame, 16 bits per sample. The comma operator keeps the fields in this order.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(samples * 2);
    // A square wave that changes sign every 25 samples, so one period is 50 samples and the tone
    // 22050 / 50 = 441 Hz. The cast keeps the bit pattern of -8000.
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 25) % 2 ? 8000 : -8000));
}

// Writes down each request, for what a backend is given when it takes over.
class ListeningBackend : public AudioBackend {
public:
    // The list is borrowed and must outlive the backend.
    explicit ListeningBackend(std::vector<std::string>& heard) : heard_(heard) {}
    void preloadEffect(const std::string& name, const std::string&) override {
        heard_.push_back("preload " + name);
    }
    unsigned playEffect(const std::string& name, const std::string&, bool) override {
        heard_.push_back("effect " + name);
        // Not zero, since zero is the id of an effect that did not play.
        return 1;
    }
    void stopAllEffects() override { heard_.push_back("stop effects"); }
    void playBackgroundMusic(const std::string& name, const std::string&, bool loop) override {
        heard_.push_back("music " + name + (loop ? " looping" : " once"));
    }
    void stopBackgroundMusic() override { heard_.push_back("stop music"); }
    void pauseBackgroundMusic() override { heard_.push_back("pause music"); }
    void resumeBackgroundMusic() override { heard_.push_back("resume music"); }
    void setMusicVolume(int percent) override { heard_.push_back("music volume " + std::to_string(percent)); }
    void setEffectsVolume(int percent) override {
        heard_.push_back("effects volume " + std::to_string(percent));
    }

private:
    std::vector<std::string>& heard_;
};

// Gives each test a temporary folder as the only search path, with a real WAV and a file that
// exists but cannot be decoded. Other names count as missing.
class AudioEngineTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's folder.
        dir_ = fs::temp_directory_path() / ("gullible-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        writeWav(dir_ / "Audio_jump.wav");
        std::ofstream(dir_ / "Audio_broken.mp3") << "this is no sound";
        FileUtils::getInstance().setSearchPaths({dir_.string()});
    }
    void TearDown() override {
        // The engine is ended before its files are deleted, undoing SetUp in reverse.
        AudioEngine::getInstance().end();
        fs::remove_all(dir_);
        ResourceTest::TearDown();
    }
    fs::path dir_;
};

TEST_F(AudioEngineTest, HeadlessReportsWhatWouldPlay) {
    std::vector<std::string> events;
    // The observer writes to a local list, so it has to be removed before the test returns.
    // std::get throws if an event's first field is not a string, so every event traced here must
    // start with one.
    int id = Trace::getInstance().addObserver([&events](const std::string& ev, const TraceFields& fields) {
        events.push_back(ev + ":" + std::get<std::string>(fields.at(0).second));
    });
    AudioEngine& audio = AudioEngine::getInstance();
    audio.setBackend(std::make_unique<HeadlessAudioBackend>());
    audio.preloadEffect("Audio_jump.wav");
    unsigned first = audio.playEffect("Audio_jump.wav");
    unsigned second = audio.playEffect("Audio_missing.mp3");
    // Asked for again on purpose: the request is traced a second time, but the log does not grow.
    audio.playEffect("Audio_missing.mp3");
    // This file is not in the folder either, which makes it the second name logged.
    audio.playBackgroundMusic("Audio_bgm_1.mp3");
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.stopBackgroundMusic();
    Trace::getInstance().removeObserver(id);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, first);
    // The preload leaves no event, and stopping the music shows as a bgm event with an empty name.
    EXPECT_EQ(events, (std::vector<std::string>{"sfx:Audio_jump.wav", "sfx:Audio_missing.mp3",
                                                "sfx:Audio_missing.mp3", "bgm:Audio_bgm_1.mp3",
                                                "music:paused", "music:resumed", "bgm:"}));
    // Each missing name once.
    EXPECT_EQ(logs_.size(), 2u);
}

TEST_F(AudioEngineTest, VolumesAreKeptWithinRangeAndReachALaterBackend) {
    std::vector<std::string> events;
    int id = Trace::getInstance().addObserver([&events](const std::string& ev, const TraceFields& fields) {
        // Changing backends may trace other things; only volumes matter here.
        if (ev == "volume")
            events.push_back(std::get<std::string>(fields.at(0).second) + ":" +
                             std::to_string(std::get<long long>(fields.at(1).second)));
    });
    AudioEngine& audio = AudioEngine::getInstance();
    audio.setBackend(std::make_unique<HeadlessAudioBackend>());
    // Values outside 0 to 100 are clamped: 150 becomes 100 and -5 becomes 0.
    audio.setMusicVolume(150);
    audio.setEffectsVolume(-5);
    EXPECT_EQ(audio.getMusicVolume(), 100);
    EXPECT_EQ(audio.getEffectsVolume(), 0);
    audio.setMusicVolume(40);
    // A new backend (the mixer opened later) starts with the volumes set before.
    audio.setBackend(std::make_unique<HeadlessAudioBackend>());
    // Removed before the volumes are put back, so that the two resets stay out of the list.
    Trace::getInstance().removeObserver(id);
    audio.setMusicVolume(100);
    audio.setEffectsVolume(100);
    // The last two entries come from the second backend, which is given 40 and 0 without a new
    // call. The first backend adds none, as both volumes were still at 100.
    EXPECT_EQ(events,
              (std::vector<std::string>{"music:100", "effects:0", "music:40", "music:40", "effects:0"}));
}

TEST_F(AudioEngineTest, MixerPlaysStopsAndKeepsMusicLoaded) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The dummy driver lets the mixer open on a machine without a sound device.
    auto mixer = SdlAudioBackend::open();
    ASSERT_NE(mixer, nullptr);
    AudioEngine& audio = AudioEngine::getInstance();
    audio.setBackend(std::move(mixer));

    audio.preloadEffect("Audio_jump.wav");
    unsigned once = audio.playEffect("Audio_jump.wav");
    unsigned looping = audio.playEffect("Audio_jump.wav", true);
    EXPECT_NE(once, 0u);
    EXPECT_NE(looping, 0u);
    EXPECT_NE(once, looping);
    // An id is the mixer channel plus one, which leaves zero free for failure. The looping effect
    // is the one checked because the short tone could already have ended by itself.
    EXPECT_EQ(Mix_Playing(static_cast<int>(looping) - 1), 1);
    audio.stopAllEffects();
    // Channel -1 asks how many channels are playing in all.
    EXPECT_EQ(Mix_Playing(-1), 0);

    audio.playBackgroundMusic("Audio_jump.wav");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio.pauseBackgroundMusic();
    // SDL_mixer counts paused music as playing, so pausing has its own query.
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio.resumeBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    audio.stopBackgroundMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // Music must start again after a stop.
    audio.playBackgroundMusic("Audio_jump.wav");
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    // Nothing may be logged so far, so the count below belongs to the failing files alone.
    EXPECT_TRUE(logs_.empty());
    EXPECT_EQ(audio.playEffect("Audio_broken.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("Audio_broken.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("Audio_gone.mp3"), 0u);
    EXPECT_EQ(logs_.size(), 2u);  // one for the undecodable file, one for the missing one
}

TEST_F(AudioEngineTest, MixerDecodesMp3) {
    // The MP3 is made on the spot by the lame encoder; without it the test is skipped, not failed.
    if (std::system("command -v lame >/dev/null 2>&1") != 0) GTEST_SKIP() << "lame absent";
    std::string command = "lame --quiet '" + (dir_ / "Audio_jump.wav").string() + "' '" +
                          (dir_ / "Audio_jump.mp3").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = SdlAudioBackend::open();
    ASSERT_NE(mixer, nullptr);
    AudioEngine& audio = AudioEngine::getInstance();
    audio.setBackend(std::move(mixer));
    // Played both ways, because SDL_mixer loads effects and music through separate calls.
    EXPECT_NE(audio.playEffect("Audio_jump.mp3"), 0u);
    audio.playBackgroundMusic("Audio_jump.mp3");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // The message is only evaluated when the check fails, and then logs_ has a first entry.
    EXPECT_TRUE(logs_.empty()) << logs_[0];
}

// Each case brings the engine into some state, hands it to a listener and compares what the
// listener is told. The new backend should get the state as it stands, not a replay of past calls.
TEST_F(AudioEngineTest, AHandedOverBackendPicksUpPreloadsAndMusic) {
    struct Case {
        const char* what;
        std::function<void(AudioEngine&)> before;
        std::vector<std::string> given;
    };
    const Case cases[] = {
        {"nothing yet", [](AudioEngine&) {}, {}},
        {"music looping",
         [](AudioEngine& a) { a.playBackgroundMusic("Audio_jump.wav"); },
         {"music Audio_jump.wav looping"}},
        {"music once, then paused",
         [](AudioEngine& a) {
             a.playBackgroundMusic("Audio_jump.wav", false);
             a.pauseBackgroundMusic();
         },
         {"music Audio_jump.wav once", "pause music"}},
        {"music paused and resumed",
         [](AudioEngine& a) {
             a.playBackgroundMusic("Audio_jump.wav");
             // A pause that was resumed leaves no trace: the listener hears only of looping music.
             a.pauseBackgroundMusic();
             a.resumeBackgroundMusic();
         },
         {"music Audio_jump.wav looping"}},
        {"music stopped, effects preloaded and played",
         [](AudioEngine& a) {
             a.playBackgroundMusic("Audio_jump.wav");
             a.stopBackgroundMusic();
             a.preloadEffect("Audio_jump.wav");
             a.preloadEffect("Audio_broken.mp3");
             // Preloaded a second time, yet handed over once. The names arrive sorted, broken
             // before jump, and neither the stopped music nor the played effect is repeated.
             a.preloadEffect("Audio_jump.wav");
             a.playEffect("Audio_jump.wav");
         },
         {"preload Audio_broken.mp3", "preload Audio_jump.wav"}},
        {"music turned down, music playing",
         [](AudioEngine& a) {
             // The volume comes before the music, so the music starts at the right level; the
             // effects volume, still 100, is not mentioned. This case stands last because the
             // volume survives setBackend and would show up in any case after it.
             a.setMusicVolume(40);
             a.playBackgroundMusic("Audio_jump.wav");
         },
         {"music volume 40", "music Audio_jump.wav looping"}},
    };
    AudioEngine& audio = AudioEngine::getInstance();
    for (const Case& c : cases) {
        // A fresh backend through setBackend drops the music and preloads of the case before,
        // which handOver would carry along.
        audio.setBackend(std::make_unique<HeadlessAudioBackend>());
        c.before(audio);
        std::vector<std::string> heard;
        audio.handOver(std::make_unique<ListeningBackend>(heard));
        EXPECT_EQ(heard, c.given) << c.what;
        // The listener writes to heard, which ends here.
        audio.setBackend(std::make_unique<HeadlessAudioBackend>());
    }
    audio.setMusicVolume(100);
}

}  // namespace
}  // namespace eng
