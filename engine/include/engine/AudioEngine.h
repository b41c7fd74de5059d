#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/AudioBackend.h"

namespace eng {

// The game's sound effects and music, by resource name. Requests go to the backend
// set at start-up (the mixer, or the headless recorder, which is also the default).
// A missing sound file is logged once and otherwise ignored.
class AudioEngine {
public:
    static AudioEngine& getInstance();

    // Replaces the backend; the old one is shut down. Call at start-up.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // Replaces the backend while the game runs (the sound device, opened once the first frame
    // is shown): the new one is given the volumes, the effects preloaded so far and the music
    // the old one was playing, paused if it was.
    void handOver(std::unique_ptr<AudioBackend> backend);
    AudioBackend& getBackend() { return *backend_; }

    void preloadEffect(const std::string& name);
    // Returns the sound id (never 0 for an effect that plays).
    unsigned playEffect(const std::string& name, bool loop = false);
    void stopAllEffects();
    // Music loops forever unless told otherwise.
    void playBackgroundMusic(const std::string& name, bool loop = true);
    // The music's data stays loaded after a stop.
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // 0 to 100; values outside are clamped. Kept for a backend set later.
    void setMusicVolume(int percent);
    void setEffectsVolume(int percent);
    int getMusicVolume() const { return musicVolume_; }
    int getEffectsVolume() const { return effectsVolume_; }
    // Shuts the backend down (application end); later requests are recorded silently.
    void end();

private:
    AudioEngine();
    std::string resolve(const std::string& name);
    // Gives the backend the volumes set so far.
    void applyVolumes();

    std::unique_ptr<AudioBackend> backend_;
    std::set<std::string> reportedMissing_;
    // What a backend handed over to must pick up.
    std::set<std::string> preloaded_;
    std::string music_;  // empty while none plays
    bool musicLoops_ = true;
    bool musicPaused_ = false;
    static constexpr int kFullVolume = 100;
    int musicVolume_ = kFullVolume;
    int effectsVolume_ = kFullVolume;
};

}  // namespace eng
