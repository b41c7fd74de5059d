/*
 * Plays sound effects and background music through SDL_mixer. open() starts SDL's audio subsystem
 * and then the mixer, and returns null when either cannot start; the destructor closes them in
 * reverse order. Sounds are decoded on first use and kept by path until the backend is destroyed,
 * so playing one again needs no second load.
 */
#include "engine/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"

namespace eng {
namespace {
// With all 32 channels busy Mix_PlayChannel returns -1, and playEffect() then gives 0.
constexpr int kChannels = 32;

// Looks a sound up in a cache, decoding it on first use; undecodable files are logged once.
template <typename Sound>
Sound* cached(std::map<std::string, Sound*>& cache, std::set<std::string>& undecodable,
              const std::string& path, Sound* (*load)(const char*)) {
    // Effects and music share undecodable_, so a path that failed as one is not tried as the
    // other.
    if (path.empty() || undecodable.count(path)) return nullptr;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    Sound* sound = load(path.c_str());
    if (!sound) {
        undecodable.insert(path);
        ENG_LOG_WARN("cannot decode sound %s (%s); it stays silent", path.c_str(), Mix_GetError());
        return nullptr;
    }
    cache[path] = sound;
    return sound;
}

Mix_Chunk* loadChunk(const char* path) {
    return Mix_LoadWAV(path);
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    // SDL counts subsystem starts, so this pairs with the quit in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ENG_LOG_WARN("no audio device (%s); the game stays silent", SDL_GetError());
        return nullptr;
    }
    // Missing MP3 support is only logged, since sounds in other formats can still play.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        ENG_LOG_WARN("the mixer cannot decode MP3 (%s)", Mix_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        ENG_LOG_WARN("cannot open the audio device (%s); the game stays silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the sounds it reads are freed, and they are freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
    for (auto& [path, music] : music_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::preloadEffect(const std::string&, const std::string& path) {
    cached(effects_, undecodable_, path, loadChunk);
}

unsigned SdlAudioBackend::playEffect(const std::string&, const std::string& path, bool loop) {
    Mix_Chunk* chunk = cached(effects_, undecodable_, path, loadChunk);
    if (!chunk) return 0;
    // Channel -1 asks for any free one. The last argument counts repeats, so 0 plays the sound
    // once and -1 loops it.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Channels count from 0, but 0 means "nothing played" to the game.
    return channel < 0 ? 0 : static_cast<unsigned>(channel) + 1;
}

void SdlAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
}

void SdlAudioBackend::playBackgroundMusic(const std::string&, const std::string& path, bool loop) {
    Mix_Music* music = cached(music_, undecodable_, path, Mix_LoadMUS);
    if (!music) return;
    // Here the argument counts plays, not repeats: 1 plays the music once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0)
        ENG_LOG_WARN("cannot play %s: %s", path.c_str(), Mix_GetError());
}

void SdlAudioBackend::stopBackgroundMusic() {
    Mix_HaltMusic();
}

void SdlAudioBackend::pauseBackgroundMusic() {
    Mix_PauseMusic();
}

void SdlAudioBackend::resumeBackgroundMusic() {
    Mix_ResumeMusic();
}

void SdlAudioBackend::setMusicVolume(int percent) {
    // The mixer's full volume is 128 and the division rounds down: 50 percent gives 64, 99 gives
    // 126.
    Mix_VolumeMusic(percent * MIX_MAX_VOLUME / 100);
}

void SdlAudioBackend::setEffectsVolume(int percent) {
    Mix_Volume(-1, percent * MIX_MAX_VOLUME / 100);
}

}  // namespace eng
