#pragma once

#include "stage/PlatformStageLayer.h"

// Stage 3-3: its door opens only with the key fetched from the title screen. Two process-wide
// flags carry the key between the scenes; neither is ever stored.
class Stage3_3Layer : public PlatformStageLayer {
public:
    // True while the most recently built stage layer is this stage's: the title then offers
    // the key. Every stage layer's construction clears it; this one's sets it again.
    static bool m_bNeedKeyInHomePage;
    // The player took the key on the title screen and carries it into this stage.
    static bool m_bActivatedRightKey;

protected:
    Stage3_3Layer();
};
