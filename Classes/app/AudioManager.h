#pragma once

#include <optional>
#include <string>

// Every effect and every piece of music goes through here, gated by the player's switches
// "Switch_Sounds" and "Switch_Music" (both on when absent).
class AudioManager {
public:
    static AudioManager* getSharedInstance();
    virtual ~AudioManager() = default;

    // Not gated; null names are ignored.
    void preloadEffect(const char* name);
    // Returns the engine's sound id, or 0 when sounds are off or the name is null.
    unsigned playEffect(const char* name, bool loop = false);
    void stopAllEffect();
    // Keeps playing (without a restart) when the same music is already on.
    void playBackgroundMusic(const char* name);
    void stopBackgroundMusic();
    // Writes both switches and flushes; switching on resumes the last requested music.
    void enableSoundAndMusic(bool on);

    // None until the first request.
    virtual std::optional<std::string> getBGMBeforeStop() const { return bgmBeforeStop_; }
    virtual void setBGMBeforeStop(std::optional<std::string> name) { bgmBeforeStop_ = std::move(name); }
    virtual std::optional<std::string> getCurrentBGM() const { return currentBgm_; }
    virtual void setCurrentBGM(std::optional<std::string> name) { currentBgm_ = std::move(name); }

private:
    AudioManager() = default;
    std::optional<std::string> bgmBeforeStop_;
    std::optional<std::string> currentBgm_;
};
