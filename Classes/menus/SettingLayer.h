#pragma once

#include "engine/DumpProviderHandle.h"
#include "engine/Layer.h"
#include "engine/Trace.h"

namespace eng {
class MenuItemToggle;
}

// The settings screen on the title's frame: a sound switch and a music switch, each stored
// in the key-value store the moment it moves, and a back button. The back key goes back too.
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
    // Back to the title screen.
    void gobackCallback(eng::Ref* sender);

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
    void dumpState(eng::TraceFields& fields) const;

    // Held by the menu; the dump reads what they show.
    eng::MenuItemToggle* soundSwitch_ = nullptr;
    eng::MenuItemToggle* musicSwitch_ = nullptr;
    eng::DumpProviderHandle dump_;
};
