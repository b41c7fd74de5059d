/*
 * Keeps the volumes and the language as integers in the key-value store and passes them on to the
 * audio engine and the language override. A setter stores and flushes first, then applies, so a
 * failed save is logged but the new value still holds for this run. Getters read the store on each
 * call; no copy is held here.
 */
#include "app/PlayerSettings.h"

#include <algorithm>

#include "app/LocalizeManager.h"
#include "engine/AudioEngine.h"
#include "engine/ControlBindings.h"
#include "engine/Language.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

const char* const kMusicVolumeKey = "Volume_Music";
const char* const kEffectsVolumeKey = "Volume_Effects";
const char* const kLanguageKey = "Language";

// Clamps first, then rounds to the nearest step, halves going up: 74 gives 79 / 10 * 10 = 70, 75
// gives 80, and 130 is clamped to 100 and stays there.
int toStep(int percent) {
    const int clamped = std::clamp(percent, 0, PlayerSettings::kFullVolume);
    const int step = PlayerSettings::kVolumeStep;
    return (clamped + step / 2) / step * step;
}

void storeInteger(const char* key, int value) {
    eng::UserDefault& store = eng::UserDefault::getInstance();
    store.setIntegerForKey(key, value);
    if (!store.flush()) ENG_LOG_ERROR("settings: %s could not be saved", key);
}

}  // namespace

int PlayerSettings::readVolume(const char* key) {
    // A missing key reads as full volume. A corrected value is returned but not written back, so a
    // bad entry is logged at each read until a setter replaces it.
    const int stored = eng::UserDefault::getInstance().getIntegerForKey(key, kFullVolume);
    const int volume = toStep(stored);
    if (volume != stored) ENG_LOG_WARN("settings: %s of %d read as %d", key, stored, volume);
    return volume;
}

int PlayerSettings::getMusicVolume() {
    return readVolume(kMusicVolumeKey);
}

int PlayerSettings::getEffectsVolume() {
    return readVolume(kEffectsVolumeKey);
}

void PlayerSettings::setMusicVolume(int percent) {
    const int volume = toStep(percent);
    storeInteger(kMusicVolumeKey, volume);
    eng::AudioEngine::getInstance().setMusicVolume(volume);
}

void PlayerSettings::setEffectsVolume(int percent) {
    const int volume = toStep(percent);
    storeInteger(kEffectsVolumeKey, volume);
    eng::AudioEngine::getInstance().setEffectsVolume(volume);
}

PlayerSettings::LanguageChoice PlayerSettings::getLanguage() {
    const int stored = eng::UserDefault::getInstance().getIntegerForKey(kLanguageKey, 0);
    // Checked before the cast, as the stored number is the enumerator's position: 3 is Japanese, 4
    // falls back to System. Reordering the enumerators would change what saved settings mean.
    if (stored < 0 || stored >= kLanguageChoices) {
        ENG_LOG_WARN("settings: language %d is none the game knows; the system's applies", stored);
        return LanguageChoice::System;
    }
    return static_cast<LanguageChoice>(stored);
}

void PlayerSettings::setLanguage(LanguageChoice choice) {
    storeInteger(kLanguageKey, static_cast<int>(choice));
    applyLanguage(choice);
}

void PlayerSettings::applyLanguage(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::System:
            eng::Language::clearOverride();
            break;
        case LanguageChoice::English:
            eng::Language::setOverride("en");
            break;
        case LanguageChoice::Chinese:
            eng::Language::setOverride("zh");
            break;
        case LanguageChoice::Japanese:
            eng::Language::setOverride("ja");
            break;
    }
    // Has to come after the switch, so that the string table is loaded for the language just
    // chosen.
    LocalizeManager::sharedInstance()->initLoad();
}

void PlayerSettings::saveControls() {
    eng::UserDefault& store = eng::UserDefault::getInstance();
    eng::ControlBindings::getInstance().save(store);
    if (!store.flush()) ENG_LOG_ERROR("settings: the controls could not be saved");
}

void PlayerSettings::applyStored() {
    eng::AudioEngine& audio = eng::AudioEngine::getInstance();
    audio.setMusicVolume(getMusicVolume());
    audio.setEffectsVolume(getEffectsVolume());
    eng::ControlBindings::getInstance().load(eng::UserDefault::getInstance());
    const LanguageChoice language = getLanguage();
    // An override already in place wins over the stored choice, which stays in the store
    // untouched.
    if (!eng::Language::hasOverride() && language != LanguageChoice::System) applyLanguage(language);
}
