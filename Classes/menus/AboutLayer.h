#pragma once

#include "engine/DumpProviderHandle.h"
#include "engine/Layer.h"
#include "engine/Trace.h"

// The about screen on the title's frame: our logo, the studio name, mail and web site, the
// chat contact on Chinese devices only, and a back button. The back key goes back too.
class AboutLayer : public eng::Layer {
public:
    // Null when the back button could not be made.
    ENG_CREATE(AboutLayer)
    ~AboutLayer() override = default;

    // Same as the back button.
    void keyBackClicked() override;
    // Back to the title screen.
    void gobackCallback(eng::Ref* sender);

protected:
    AboutLayer() = default;
    bool init() override;

private:
    void dumpState(eng::TraceFields& fields) const;

    bool chatLabelShown_ = false;
    eng::DumpProviderHandle dump_;
};
