/*
 * Checks which effects and music reach the audio engine as the sound switches change. The fixture
 * listens to the trace and turns each sfx or bgm event into text such as "sfx:Audio_jump.mp3";
 * tests fetch the list with takePlayed and compare it in order. The manager and the engine are
 * shared by all tests, so SetUp gives each one a new backend and clears the remembered music.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempStore.h"
#include "app/AudioManager.h"
#include "engine/AudioEngine.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"

namespace {

// Records what the audio engine was asked to play, as the trace reports it.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::AudioEngine::getInstance().setBackend(std::make_unique<eng::HeadlessAudioBackend>());
        AudioManager* audio = AudioManager::getSharedInstance();
        // Music remembered from an earlier test would count as already playing, and a request for
        // the same name would then leave no trace.
        audio->setCurrentBGM(std::nullopt);
        audio->setBGMBeforeStop(std::nullopt);
        observer_ = eng::Trace::getInstance().addObserver(
            [this](const std::string& ev, const eng::TraceFields& fields) {
                if (ev != "sfx" && ev != "bgm") return;
                // Stays empty when the event carries no name, so stopping the music is recorded as
                // "bgm:".
                std::string name;
                for (const auto& [key, value] : fields)
                    if (key == "name") name = std::get<std::string>(value);
                played_.push_back(ev + ":" + name);
            });
    }
    // The observer holds a pointer to this fixture and must be gone before the fixture is.
    void TearDown() override { eng::Trace::getInstance().removeObserver(observer_); }

    // Empties the record as it returns it, so the next call shows only what came later.
    std::vector<std::string> takePlayed() {
        std::vector<std::string> out;
        out.swap(played_);
        return out;
    }

    TempStore store_;
    AudioManager* audio_ = AudioManager::getSharedInstance();
    int observer_ = 0;
    std::vector<std::string> played_;
};

using Played = std::vector<std::string>;

TEST_F(AudioManagerTest, AbsentSwitchesCountAsOn) {
    EXPECT_NE(audio_->playEffect("Audio_jump.mp3"), 0u);
    audio_->playBackgroundMusic("Audio_bgm_home.mp3");
    EXPECT_EQ(takePlayed(), (Played{"sfx:Audio_jump.mp3", "bgm:Audio_bgm_home.mp3"}));
}

TEST_F(AudioManagerTest, SoundsOffPlaysNoEffect) {
    eng::UserDefault::getInstance().setBoolForKey("Switch_Sounds", false);
    EXPECT_EQ(audio_->playEffect("Audio_jump.mp3"), 0u);
    EXPECT_EQ(audio_->playEffect(nullptr), 0u);
    EXPECT_TRUE(takePlayed().empty());
}

TEST_F(AudioManagerTest, SameMusicTwiceDoesNotRestart) {
    audio_->playBackgroundMusic("Audio_bgm_home.mp3");
    audio_->playBackgroundMusic("Audio_bgm_home.mp3");
    EXPECT_EQ(takePlayed(), (Played{"bgm:Audio_bgm_home.mp3"}));
}

TEST_F(AudioManagerTest, MusicRequestedWhileOffStartsWhenSwitchedOn) {
    audio_->enableSoundAndMusic(false);
    // Drops whatever switching off reported, so the next check sees the request alone.
    takePlayed();
    audio_->playBackgroundMusic("Audio_bgm_stage1.mp3");
    EXPECT_TRUE(takePlayed().empty());
    audio_->enableSoundAndMusic(true);
    // The request made while off was silent but remembered.
    EXPECT_EQ(takePlayed(), (Played{"bgm:Audio_bgm_stage1.mp3"}));
}

TEST_F(AudioManagerTest, SwitchingOffAndOnRestartsThePlayingMusic) {
    audio_->playBackgroundMusic("Audio_bgm_stage2.mp3");
    audio_->enableSoundAndMusic(false);
    audio_->enableSoundAndMusic(true);
    EXPECT_EQ(takePlayed(), (Played{"bgm:Audio_bgm_stage2.mp3", "bgm:", "bgm:Audio_bgm_stage2.mp3"}));
    store_.reload();
    // The default is false, so true can only come from the value read back from the store.
    EXPECT_TRUE(eng::UserDefault::getInstance().getBoolForKey("Switch_Music", false));
    EXPECT_TRUE(eng::UserDefault::getInstance().getBoolForKey("Switch_Sounds", false));
}

TEST_F(AudioManagerTest, StoppedMusicStartsAgainWhenAskedAgain) {
    audio_->playBackgroundMusic("Audio_bgm_home.mp3");
    audio_->stopBackgroundMusic();
    // Stopping also forgets the current music; otherwise this would be taken for a repeat and
    // ignored.
    audio_->playBackgroundMusic("Audio_bgm_home.mp3");
    EXPECT_EQ(takePlayed(), (Played{"bgm:Audio_bgm_home.mp3", "bgm:", "bgm:Audio_bgm_home.mp3"}));
}

TEST_F(AudioManagerTest, LongMusicNamesAreKeptWhole) {
    std::string name(300, 'm');
    name += ".mp3";
    audio_->playBackgroundMusic(name.c_str());
    EXPECT_EQ(audio_->getCurrentBGM(), name);
}

}  // namespace
