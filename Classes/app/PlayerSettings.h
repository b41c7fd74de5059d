#pragma once

// What the player sets beside the two sound switches: the music and effects volumes, the
// language and the controls (eng::ControlBindings). Each is written to the key-value store and
// flushed the moment it changes, and applied at once: the volumes to the mixer, the language
// from the next screen on. The launch applies what the store holds.
class PlayerSettings {
public:
    enum class LanguageChoice { System, English, Chinese, Japanese };
    static constexpr int kLanguageChoices = 4;
    // Volumes go from 0 to 100 % in steps of kVolumeStep.
    static constexpr int kVolumeStep = 10;
    static constexpr int kFullVolume = 100;

    static int getMusicVolume();
    static int getEffectsVolume();
    // Rounded to a step and kept within 0 to 100.
    static void setMusicVolume(int percent);
    static void setEffectsVolume(int percent);

    static LanguageChoice getLanguage();
    static void setLanguage(LanguageChoice choice);

    // Writes the controls (after a rebinding) to the store.
    static void saveControls();

    // The launch: volumes, controls and, unless the command line chose one, the language.
    static void applyStored();

private:
    // A stored volume, read back into 0 to 100 in whole steps (a damaged one is logged).
    static int readVolume(const char* key);
    static void applyLanguage(LanguageChoice choice);
};
