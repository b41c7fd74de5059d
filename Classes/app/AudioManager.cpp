/*
 * Puts the player's two stored switches in front of the audio engine and remembers two music
 * names, the last one requested and the current one. A request is recorded even while music is
 * off, which lets enableSoundAndMusic(true) start it later.
 */
#include "app/AudioManager.h"

#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"

namespace {
const char* const kSoundsKey = "Switch_Sounds";
const char* const kMusicKey = "Switch_Music";
}  // namespace

AudioManager* AudioManager::getSharedInstance() {
    static AudioManager* instance = new AudioManager();
    return instance;
}

void AudioManager::preloadEffect(const char* name) {
    if (name) eng::AudioEngine::getInstance().preloadEffect(name);
}

unsigned AudioManager::playEffect(const char* name, bool loop) {
    if (!name || !eng::UserDefault::getInstance().getBoolForKey(kSoundsKey, true)) return 0;
    return eng::AudioEngine::getInstance().playEffect(name, loop);
}

void AudioManager::stopAllEffect() { eng::AudioEngine::getInstance().stopAllEffects(); }

void AudioManager::playBackgroundMusic(const char* name) {
    // Names of any length are fine: they are owned strings.
    if (!name) return;
    std::string music(name);
    bool musicOn = eng::UserDefault::getInstance().getBoolForKey(kMusicKey, true);
    setBGMBeforeStop(music);
    if (!musicOn) return;
    std::optional<std::string> current = getCurrentBGM();
    if (current && !current->empty() && *current == music) return;
    setCurrentBGM(music);
    eng::AudioEngine::getInstance().playBackgroundMusic(music, true);
}

void AudioManager::stopBackgroundMusic() {
    // An empty string marks stopped music, so the next request for the same name starts it again
    // instead of being taken for a repeat.
    setCurrentBGM(std::string());
    eng::AudioEngine::getInstance().stopBackgroundMusic();
}

void AudioManager::enableSoundAndMusic(bool on) {
    auto& store = eng::UserDefault::getInstance();
    store.setBoolForKey(kMusicKey, on);
    store.setBoolForKey(kSoundsKey, on);
    store.flush();
    if (on) {
        std::optional<std::string> resume = getBGMBeforeStop();
        // The music switch is already stored as on, so this request passes the check in
        // playBackgroundMusic(). `resume` is a copy and stays valid while the stored name is
        // replaced.
        if (resume) playBackgroundMusic(resume->c_str());
        return;
    }
    std::optional<std::string> current = getCurrentBGM();
    // Must come before stopBackgroundMusic(), which empties the current name.
    if (current && !current->empty()) setBGMBeforeStop(current);
    stopAllEffect();
    stopBackgroundMusic();
}
