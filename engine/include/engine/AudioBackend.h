#pragma once

#include <string>

namespace eng {

// Where the audio engine's requests end up: the mixer in the game, a recorder in headless
// runs. name is the game's file name; path is where it was found, empty when it is missing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Decodes and keeps an effect so that playing it later does not stall.
    virtual void preloadEffect(const std::string& name, const std::string& path) = 0;
    // Starts an effect; returns its non-zero sound id, or 0 when nothing plays.
    virtual unsigned playEffect(const std::string& name, const std::string& path, bool loop) = 0;
    virtual void stopAllEffects() = 0;
    // One music track at a time: starting another replaces it.
    virtual void playBackgroundMusic(const std::string& name, const std::string& path, bool loop) = 0;
    // Stops the music; its data stays loaded for the next start.
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // Loudness of the music and of every effect, 0 (silent) to 100 (full).
    virtual void setMusicVolume(int percent) = 0;
    virtual void setEffectsVolume(int percent) = 0;
};

}  // namespace eng
