#pragma once

#include "engine/DumpProviderHandle.h"
#include "engine/Layer.h"
#include "engine/Trace.h"

namespace eng {
class Menu;
}
// The about screen on the title's frame: our logo, the studio name, mail and web site, the
// chat contact on Chinese devices only, the version (as --version says it) and a back button.
// Its credits button opens a panel over it: who made the pictures and sounds, the libraries and
// fonts the game builds on with their licences, and the controls. The back key closes the
// panel, or else goes back like the button.
class AboutLayer : public eng::Layer {
public:
    // Null when the back button could not be made.
    ENG_CREATE(AboutLayer)
    ~AboutLayer() override = default;

    // Same as the back button.
    void keyBackClicked() override;
    // Back to the title screen.
    void gobackCallback(eng::Ref* sender);
    // Opens and closes the credits panel.
    void creditsCallback(eng::Ref* sender);
    void closeCreditsCallback(eng::Ref* sender);

protected:
    AboutLayer() = default;
    bool init() override;

private:
    // The credits panel, closed; null when its back button could not be made.
    eng::Node* buildCreditsPanel();
    void dumpState(eng::TraceFields& fields) const;

    bool chatLabelShown_ = false;
    eng::Menu* menu_ = nullptr;          // a child of the frame
    eng::Node* creditsPanel_ = nullptr;  // a child; hidden while closed
    eng::DumpProviderHandle dump_;
};
