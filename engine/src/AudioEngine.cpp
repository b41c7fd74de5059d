/*
 * Passes sound calls by resource name to a replaceable backend, resolving each name to a path on
 * the way. It also remembers the volumes, the preloaded names and the current music, so that
 * handOver() can rebuild that state on a new backend. A headless backend fills in whenever no
 * other is given, so backend_ is never null between calls.
 */
#include "engine/AudioEngine.h"

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/Log.h"

namespace eng {

AudioEngine::AudioEngine() : backend_(std::make_unique<HeadlessAudioBackend>()) {}

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

// Starts afresh: preloads and music are forgotten, while the volumes carry over to the new
// backend.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<HeadlessAudioBackend>();
    preloaded_.clear();
    music_.clear();
    musicPaused_ = false;
    applyVolumes();
}

// Unlike setBackend(), replays the remembered state on the new backend. Volumes go first so the
// music starts at the right level, and paused music is started and then paused again. The music is
// played anew, not from where it had got to, and effects that were sounding are not restarted.
void AudioEngine::handOver(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    backend_ = std::move(backend);
    applyVolumes();
    for (const std::string& name : preloaded_) backend_->preloadEffect(name, resolve(name));
    if (music_.empty()) return;
    backend_->playBackgroundMusic(music_, resolve(music_), musicLoops_);
    if (musicPaused_) backend_->pauseBackgroundMusic();
}

void AudioEngine::applyVolumes() {
    // A backend starts at full volume.
    if (musicVolume_ != kFullVolume) backend_->setMusicVolume(musicVolume_);
    if (effectsVolume_ != kFullVolume) backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::preloadEffect(const std::string& name) {
    preloaded_.insert(name);
    backend_->preloadEffect(name, resolve(name));
}

unsigned AudioEngine::playEffect(const std::string& name, bool loop) {
    return backend_->playEffect(name, resolve(name), loop);
}

void AudioEngine::stopAllEffects() {
    backend_->stopAllEffects();
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    music_ = name;
    musicLoops_ = loop;
    musicPaused_ = false;
    backend_->playBackgroundMusic(name, resolve(name), loop);
}

void AudioEngine::stopBackgroundMusic() {
    // An empty name means no music, which makes handOver() return before it looks at the pause
    // flag.
    music_.clear();
    backend_->stopBackgroundMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    musicPaused_ = true;
    backend_->pauseBackgroundMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    musicPaused_ = false;
    backend_->resumeBackgroundMusic();
}

void AudioEngine::setMusicVolume(int percent) {
    // Out-of-range values are pulled to the nearest end, so -5 is kept and passed on as 0.
    musicVolume_ = std::clamp(percent, 0, kFullVolume);
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::setEffectsVolume(int percent) {
    effectsVolume_ = std::clamp(percent, 0, kFullVolume);
    backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::end() {
    setBackend(nullptr);
}

std::string AudioEngine::resolve(const std::string& name) {
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    // insert().second is true only the first time a name goes in, so a missing sound played
    // repeatedly is logged once. The empty path still goes to the backend.
    if (path.empty() && reportedMissing_.insert(name).second)
        ENG_LOG_WARN("sound \"%s\" not found; it stays silent", name.c_str());
    return path;
}

}  // namespace eng
