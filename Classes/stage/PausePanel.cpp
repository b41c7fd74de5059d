/*
 * Opens a stage's pause menu on a back or pause command and closes it through the scene. The panel
 * never changes the pause state itself: it asks the scene to pause or resume, and each button
 * calls one of the scene's member functions. Its board and buttons come from a separate build
 * step, whose outcome is remembered.
 */
#include "stage/PausePanel.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "stage/PlatformStageScene.h"

namespace {
constexpr float kFirstButtonY = 318;
constexpr float kButtonGap = 64;
}  // namespace

PausePanel* PausePanel::create(PlatformStageScene* scene) {
    auto* panel = new PausePanel();
    return eng::autoreleasedIfInitialized(panel, panel->initWithScene(scene));
}

bool PausePanel::initWithScene(PlatformStageScene* scene) {
    if (!initWithKind("pause")) return false;
    scene_ = scene;
    // The raw scene pointer is enough here because the scene owns the panel and so outlives this
    // callback.
    setBackAction([scene] { scene->resumeGame(); });
    setKeypadEnabled(true);
    return true;
}

bool PausePanel::build() {
    if (built_) return true;
    // A failed build is final: later calls return here, without adding a second board or logging
    // again.
    if (unbuildable_) return false;
    addBoard("Pause_board.png", "Pause_lbl_title.png");
    PlatformStageScene* scene = scene_;
    const float x = eng::Director::getInstance().getWinSize().width / 2;
    struct Entry {
        const char* image;
        const char* pressedImage;
        const char* name;
        void (PlatformStageScene::*action)();
    };
    const Entry entries[] = {
        {"Pause_btn_resume.png", "Pause_btn_resume_pressed.png", "resume", &PlatformStageScene::resumeGame},
        {"Pause_btn_restart.png", "Pause_btn_restart_pressed.png", "restart",
         &PlatformStageScene::restartFromPause},
        {"Pause_btn_settings.png", "Pause_btn_settings_pressed.png", "settings",
         &PlatformStageScene::openSettingsFromPause},
        {"Pause_btn_stages.png", "Pause_btn_stages_pressed.png", "stages",
         &PlatformStageScene::leaveFromPause}};
    // The four buttons run downwards from here, at y 318, 254, 190 and 126.
    float y = kFirstButtonY;
    for (const Entry& entry : entries) {
        // Copied out of the entry because the button's callback outlives the local table.
        const auto action = entry.action;
        if (!addButton(entry.image, entry.pressedImage, entry.name, eng::Vec2(x, y),
                       [scene, action] { (scene->*action)(); })) {
            ENG_LOG_ERROR("the pause panel cannot be made (no picture \"%s\"); the stage plays without",
                          entry.image);
            unbuildable_ = true;
            return false;
        }
        y -= kButtonGap;
    }
    built_ = true;
    return true;
}

PausePanel::~PausePanel() {
    // Repeats the removal done in onExit(), so that the dispatcher cannot keep a pointer to a
    // destroyed panel.
    eng::TouchDispatcher::getInstance().removeNavigationListener(this);
}

void PausePanel::keyBackClicked() {
    if (!isOpen()) scene_->pauseGame();
}

bool PausePanel::navigate(eng::NavCommand command) {
    if (command != eng::NavCommand::Pause || isOpen()) return false;
    scene_->pauseGame();
    // The scene may refuse to pause; the command then counts as not handled.
    return scene_->isGamePaused();
}

void PausePanel::onEnter() {
    MenuPanel::onEnter();
    // After its own focus, so the open panel's focus is asked first.
    eng::TouchDispatcher::getInstance().addNavigationListener(this);
}

void PausePanel::onExit() {
    eng::TouchDispatcher::getInstance().removeNavigationListener(this);
    MenuPanel::onExit();
}
