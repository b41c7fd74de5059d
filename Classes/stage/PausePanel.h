#pragma once

#include "menus/MenuPanel.h"

class PlatformStageScene;

// The pause panel of a stage: resume, restart, the settings and the stage selection. The back
// key (Esc, P, the pad's Start or Back, a phone's back key) opens it while the stage plays and
// closes it again; while it is open the stage stands still (PlatformStageScene::pauseGame).
class PausePanel : public MenuPanel, public eng::NavigationListener {
public:
    static PausePanel* create(PlatformStageScene* scene);
    ~PausePanel() override;

    // Open the panel when the stage may pause; an open panel takes the back key and the pause
    // keys through its focus instead.
    void keyBackClicked() override;
    bool navigate(eng::NavCommand command) override;
    void onEnter() override;
    void onExit() override;

    // The board and the buttons, made the first time the panel is to open rather than with the
    // stage (most lives end without a pause, and the pictures would delay the stage's first
    // frame). False, logged once, when a picture is missing: the stage then plays without.
    bool build();

protected:
    PausePanel() = default;
    bool initWithScene(PlatformStageScene* scene);

private:
    PlatformStageScene* scene_ = nullptr;  // owns the panel
    bool built_ = false;
    bool unbuildable_ = false;
};
