#pragma once

#include <string>

#include "engine/Scene.h"
#include "stage/OptionDelegate.h"

class DPadLayer;
class OptionLayer;
class PausePanel;
class SettingLayer;
class PlatformStageLayer;
class RestartLayer;
class WinLayer;

// The scene of one stage: the stage layer at the bottom, the pad above it, the option strip
// on top, and the lose or win overlay when a life ends. The scene outlives restarts: replay
// rebuilds the three layers inside it, so the stage's identity, the save point and the mock
// IQ carry over from life to life. Each stage has a subclass that names its layer and the
// stage after it; a subclass that overrides init() (to change the pad) has it re-run on
// every restart.
class PlatformStageScene : public eng::Scene, public OptionDelegate {
public:
    // A new layer of this stage, already initialised (world, listeners, map).
    virtual PlatformStageLayer* getMainStageLayer() = 0;
    virtual PlatformStageLayer* getPlatformStageLayer() const { return stageLayer_; }
    virtual void setPlatformStageLayer(PlatformStageLayer* layer) { stageLayer_ = layer; }
    virtual DPadLayer* getDPadLayer() const { return dpadLayer_; }
    virtual void setDPadLayer(DPadLayer* dpad) { dpadLayer_ = dpad; }
    virtual OptionLayer* getOptionLayer() const { return optionLayer_; }
    virtual void setOptionLayer(OptionLayer* layer) { optionLayer_ = layer; }
    virtual RestartLayer* getRestartLayer() const { return restartLayer_; }
    virtual void setRestartLayer(RestartLayer* layer) { restartLayer_ = layer; }
    virtual WinLayer* getWinLayer() const { return winLayer_; }
    virtual void setWinLayer(WinLayer* layer) { winLayer_ = layer; }
    // Opens the stage after this one through the scene router.
    virtual void gotoNext() = 0;

    // The option strip's back button: the stage selection.
    void opGoBack() override;
    // Replay: the stage is built again inside this scene.
    void opReStart() override;
    void opSound(bool on) override;

    virtual std::string getBGMFileName() { return "Audio_bgm_1.mp3"; }
    virtual void showNavigatorWin();
    // One IQ lower, then the lose overlay.
    virtual void showNavigatorLose();
    // The stage's identity; the router calls it right after creating the scene.
    virtual void setLevel(int world, int stage);
    // The stage's hint for the lose overlay; empty: no hint.
    virtual std::string getPromptText() { return std::string(); }
    // Where the level label is centred; negative: the top right corner.
    virtual float getLevelLabelX() const { return -1; }

    // The end of a life, 1.0 s after a death or 0.5 s after a win: the overlay, and on a win
    // the stored progress rises to the next stage.
    void showNavigator(bool win);
    // The pad stops taking touches at once; its buttons stay on screen.
    void DisableDPadTouch();

    // The pause panel: the stage layer, the pad and the option strip stand still (world,
    // timers, actions, countdowns) and the music pauses, to go on where it was. Only while a
    // life is being played: not over the lose or win overlay, nor twice.
    void pauseGame();
    void resumeGame();
    bool isGamePaused() const;
    // The panel's other buttons: the stage again, the settings over the stage, the selection.
    void restartFromPause();
    void openSettingsFromPause();
    void leaveFromPause();
    // Where the next life starts: the save flag's lower-left corner.
    void setSavePoint(eng::Vec2 point) { savePoint_ = point; }
    eng::Vec2 getSavePoint() const { return savePoint_; }
    void playBGM();

    int getWorld() const { return world_; }
    int getStage() const { return stage_; }
    int getIQ() const { return iq_; }

    static constexpr int kFirstIQ = 250;
    static constexpr int kIQPerDeath = 50;

protected:
    PlatformStageScene() = default;
    // Builds the stage layer, the pad and the option strip; re-run by every restart.
    bool init() override;

private:
    // The start of a life of a stage whose identity is known, for the trace.
    void traceStageStart() const;
    // Pauses or resumes the three layers of the life being played.
    void setLifePaused(bool paused);

    PlatformStageLayer* stageLayer_ = nullptr;  // children of the scene
    DPadLayer* dpadLayer_ = nullptr;
    OptionLayer* optionLayer_ = nullptr;
    RestartLayer* restartLayer_ = nullptr;
    WinLayer* winLayer_ = nullptr;
    PausePanel* pausePanel_ = nullptr;
    SettingLayer* settings_ = nullptr;  // over the paused stage, while open
    eng::Vec2 savePoint_{-1, -1};
    int world_ = -1;
    int stage_ = -1;
    int iq_ = kFirstIQ;
};
