#pragma once

#include <functional>
#include <string>

#include "app/PlayerSettings.h"
#include "engine/DumpProviderHandle.h"
#include "engine/Layer.h"
#include "engine/Trace.h"

namespace eng {
class FocusGroup;
class MenuItemImage;
class MenuItemToggle;
}  // namespace eng
class VolumeSlider;

// The settings screen on the title's frame: the sound and music switches with the effects and
// music volumes beside them, the fullscreen switch, the language and the way to the controls
// screen, each stored in the key-value store the moment it changes, and a back button. The
// back key goes back too. It also serves over a paused stage, where back closes it instead.
class SettingLayer : public eng::Layer {
public:
    // Null when the back button could not be made.
    ENG_CREATE(SettingLayer)
    ~SettingLayer() override = default;

    // Same as the back button.
    void keyBackClicked() override;

    // Called after the switch has moved: stores "Switch_Sounds"; AudioManager reads it on
    // every effect.
    void onSoundCallback(eng::Ref* sender);
    // Stores "Switch_Music" and starts or stops the home music to match.
    void onMusicCallback(eng::Ref* sender);
    // Back to the title screen, or the close handler's.
    void gobackCallback(eng::Ref* sender);
    // The window's fullscreen switch.
    void onFullscreenCallback(eng::Ref* sender);
    // The next language of System, English, Chinese, Japanese; from the next screen on.
    void languageCallback(eng::Ref* sender);
    // Opens the controls screen over this one.
    void controlsCallback(eng::Ref* sender);

    // Set: back calls it instead of opening the title (the settings over a paused stage).
    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }
    // Set: the music switch calls it instead of starting or stopping the home music.
    void setMusicHandler(std::function<void(bool on)> handler) { musicHandler_ = std::move(handler); }

    // A switch shows "Switch_on.png" at index 0 and "Switch_off.png" at index 1, in the
    // device language's variant where there is one.
    static int fromBoolToIndex(bool on);
    static bool fromIndexToBool(int index);

protected:
    SettingLayer() = default;
    bool init() override;

private:
    // An on/off switch of the two switch pictures calling selector.
    eng::MenuItemToggle* createSwitch(eng::SEL_MENUHANDLER selector);
    void addRowLabel(eng::Node* frame, const char* image, float y);
    void addFocus(eng::Node* back, eng::Node* controls);
    // Shows whether the window is fullscreen.
    void showFullscreen();
    void chooseLanguage(int step);
    static std::string languageImage(PlayerSettings::LanguageChoice choice);
    void dumpState(eng::TraceFields& fields) const;

    // Held by the menu; the dump reads what they show.
    eng::MenuItemToggle* soundSwitch_ = nullptr;
    eng::MenuItemToggle* musicSwitch_ = nullptr;
    eng::MenuItemToggle* fullscreenSwitch_ = nullptr;
    eng::MenuItemImage* languageButton_ = nullptr;
    VolumeSlider* effectsSlider_ = nullptr;
    VolumeSlider* musicSlider_ = nullptr;
    eng::FocusGroup* focus_ = nullptr;
    std::function<void()> closeHandler_;
    std::function<void(bool on)> musicHandler_;
    eng::DumpProviderHandle dump_;
};
