#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// The audio engine on SDL_mixer: effects on mixing channels (ids are channel + 1), one
// music stream. Decoded sounds stay cached until the backend goes.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the audio device; null (and a log line) when there is none.
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;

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
    SdlAudioBackend() = default;

    std::map<std::string, Mix_Chunk*> effects_;
    std::map<std::string, Mix_Music*> music_;
    std::set<std::string> undecodable_;
};

}  // namespace eng
