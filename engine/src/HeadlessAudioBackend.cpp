#include "engine/HeadlessAudioBackend.h"

#include "engine/Trace.h"

namespace eng {

void HeadlessAudioBackend::preloadEffect(const std::string&, const std::string&) {}

// Requests are reported whether or not the file exists: the trace shows what the game asked for.
unsigned HeadlessAudioBackend::playEffect(const std::string& name, const std::string&, bool) {
    Trace::getInstance().emit("sfx", {{"name", name}});
    return nextSoundId_++;
}

void HeadlessAudioBackend::stopAllEffects() {}

void HeadlessAudioBackend::playBackgroundMusic(const std::string& name, const std::string&, bool) {
    Trace::getInstance().emit("bgm", {{"name", name}});
}

void HeadlessAudioBackend::stopBackgroundMusic() {
    Trace::getInstance().emit("bgm", {{"name", std::string()}});
}

void HeadlessAudioBackend::pauseBackgroundMusic() {}

void HeadlessAudioBackend::resumeBackgroundMusic() {}

}  // namespace eng
