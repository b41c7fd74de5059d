/*
 * Stands in for sound output by writing playback and volume requests to the trace and playing
 * nothing, so a run can be checked by its events. Preloading and stopping effects leave no event.
 */
#include "engine/HeadlessAudioBackend.h"

#include "engine/Trace.h"

namespace eng {

void HeadlessAudioBackend::preloadEffect(const std::string&, const std::string&) {}

// Requests are reported whether or not the file exists: the trace shows what the game asked for.
unsigned HeadlessAudioBackend::playEffect(const std::string& name, const std::string&, bool) {
    Trace::getInstance().emit("sfx", {{"name", name}});
    // Callers still get a new id for each request, as if a sound had started.
    return nextSoundId_++;
}

void HeadlessAudioBackend::stopAllEffects() {}

void HeadlessAudioBackend::playBackgroundMusic(const std::string& name, const std::string&, bool) {
    Trace::getInstance().emit("bgm", {{"name", name}});
}

void HeadlessAudioBackend::stopBackgroundMusic() {
    // A stop uses the same event kind as a start, so the bgm events alone show the order of music
    // changes.
    Trace::getInstance().emit("bgm", {{"name", std::string()}});
}

void HeadlessAudioBackend::pauseBackgroundMusic() {
    Trace::getInstance().emit("music", {{"state", "paused"}});
}

void HeadlessAudioBackend::resumeBackgroundMusic() {
    Trace::getInstance().emit("music", {{"state", "resumed"}});
}

void HeadlessAudioBackend::setMusicVolume(int percent) {
    Trace::getInstance().emit("volume", {{"of", "music"}, {"percent", static_cast<long long>(percent)}});
}

void HeadlessAudioBackend::setEffectsVolume(int percent) {
    Trace::getInstance().emit("volume", {{"of", "effects"}, {"percent", static_cast<long long>(percent)}});
}

}  // namespace eng
