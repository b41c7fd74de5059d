#pragma once

#include "menus/MenuPanel.h"

class PlatformStageScene;

// The pause panel of a stage: resume, restart, the settings and the stage selection. The back
// key (Esc, P, the pad's Start or Back, a phone's back key) opens it while the stage plays and
// closes it again; while it is open the stage stands still (PlatformStageScene::pauseGame).
class PausePanel : public MenuPanel {
public:
    static PausePanel* create(PlatformStageScene* scene);

    // Opens the panel when the stage may pause; an open panel takes the back key through its
    // focus instead.
    void keyBackClicked() override;

protected:
    PausePanel() = default;
    bool initWithScene(PlatformStageScene* scene);

private:
    PlatformStageScene* scene_ = nullptr;  // owns the panel
};
