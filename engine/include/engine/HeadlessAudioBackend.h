#pragma once

#include "engine/AudioBackend.h"

namespace eng {

// Plays nothing and reports to the trace what would play: "sfx" {name} for each effect,
// "bgm" {name} when music starts and "bgm" {name: ""} when it stops, "music" {state: paused or
// resumed} when it pauses or goes on, "volume" {of: music or effects, percent} when a volume is set.
class HeadlessAudioBackend : public AudioBackend {
public:
    void preloadEffect(const std::string& name, const std::string& path) override;
    unsigned playEffect(const std::string& name, const std::string& path, bool loop) override;
    void stopAllEffects() override;
    void playBackgroundMusic(const std::string& name, const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setMusicVolume(int percent) override;
    void setEffectsVolume(int percent) override;

private:
    unsigned nextSoundId_ = 1;
};

}  // namespace eng
