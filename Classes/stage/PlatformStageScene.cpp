/*
 * Builds a stage out of three replaceable layers and steers what happens around them: the end of a
 * life, replay, pause and the way out. init() serves both the first life and every restart, so
 * whatever must survive a restart is a member that init() only reads or makes when null. A life
 * ends in showNavigator(), which raises an overlay and cuts off the pad; opReStart() then swaps
 * the three layers for new ones. Pausing freezes those same layers, and the pause panel itself
 * holds the paused state.
 */
#include "stage/PlatformStageScene.h"

#include <limits>

#include "app/AudioManager.h"
#include "app/PlatformHandler.h"
#include "app/StageProgress.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Trace.h"
#include "menus/SettingLayer.h"
#include "menus/StageSelectScene.h"
#include "stage/DPadLayer.h"
#include "stage/OptionLayer.h"
#include "stage/PausePanel.h"
#include "stage/PlatformStageLayer.h"
#include "stage/RestartLayer.h"
#include "stage/WinLayer.h"

namespace {
// The life's own layers take 0, 1 and 2, so an overlay covers them all, the pause panel covers an
// overlay, and the settings cover the panel that opened them.
constexpr int kOverlayZOrder = 10;
constexpr int kPanelZOrder = 20;
constexpr int kSettingsZOrder = 30;
}  // namespace

bool PlatformStageScene::init() {
    if (!Scene::init()) return false;
    PlatformStageLayer* layer = getMainStageLayer();
    if (!layer) {
        ENG_LOG_ERROR("stage %d-%d: its stage layer cannot be made", world_, stage_);
        return false;
    }
    // Stored before the steps below, so a getter called on the scene during setup already finds
    // the new layer. The begin point goes in ahead of initPlayer(), since savePoint_ is what
    // carries over from the life before.
    stageLayer_ = layer;
    layer->setParentScene(this);
    layer->setBeginPoint(savePoint_);
    layer->initPlayer();
    layer->initStageProps();
    addChild(layer, 0);

    dpadLayer_ = DPadLayer::create();
    if (!dpadLayer_) {
        ENG_LOG_ERROR("stage %d-%d: the pad cannot be made", world_, stage_);
        return false;
    }
    addChild(dpadLayer_, 1);
    dpadLayer_->setDelegate(layer);
    layer->setDPadLayer(dpadLayer_);

    optionLayer_ = OptionLayer::create();
    if (!optionLayer_) {
        ENG_LOG_ERROR("stage %d-%d: the option strip cannot be made", world_, stage_);
        return false;
    }
    optionLayer_->setLevelLabel(world_, stage_, getLevelLabelX());
    addChild(optionLayer_, 2);
    optionLayer_->setDelegate(this);
    // Made once: it outlives restarts, like the overlays.
    if (!pausePanel_) {
        pausePanel_ = PausePanel::create(this);
        if (pausePanel_)
            addChild(pausePanel_, kPanelZOrder);
        else
            ENG_LOG_ERROR("stage %d-%d: the pause panel cannot be made; the stage plays without", world_,
                          stage_);
    }
    // Silent in the first life, when world_ and stage_ are still -1: setLevel() traces that start.
    // After a restart the identity is known and the trace comes from here, so each life is traced
    // once.
    traceStageStart();
    playBGM();
    return true;
}

void PlatformStageScene::setLevel(int world, int stage) {
    world_ = world;
    stage_ = stage;
    // init() has already written the label with the identity it had then (-1, -1 for a new scene),
    // so it is written again here.
    if (optionLayer_) optionLayer_->setLevelLabel(world, stage, getLevelLabelX());
    traceStageStart();
}

void PlatformStageScene::traceStageStart() const {
    if (world_ <= 0 || stage_ <= 0) return;
    eng::Trace::getInstance().emit("stage", {{"world", static_cast<long long>(world_)},
                                             {"stage", static_cast<long long>(stage_)},
                                             {"save_x", double(savePoint_.x)},
                                             {"save_y", double(savePoint_.y)}});
}

void PlatformStageScene::playBGM() {
    const std::string music = getBGMFileName();
    // An empty name starts nothing, and leaves whatever is playing as it is.
    if (!music.empty()) AudioManager::getSharedInstance()->playBackgroundMusic(music.c_str());
}

void PlatformStageScene::opGoBack() {
    // The new scene is made before the old one is given up, so a failure leaves the player in a
    // stage that still runs.
    StageSelectScene* selection = StageSelectScene::create();
    if (!selection) {
        ENG_LOG_ERROR("the stage selection cannot be made; staying in the stage");
        return;
    }
    eng::Director::getInstance().replaceScene(selection);
}

void PlatformStageScene::opReStart() {
    for (eng::Node* layer : {static_cast<eng::Node*>(stageLayer_), static_cast<eng::Node*>(dpadLayer_),
                             static_cast<eng::Node*>(optionLayer_)}) {
        if (layer) removeChild(layer, true);
    }
    // The removed layers may be gone by now. With null here, an init() that stops halfway leaves
    // no stale pointers for the null checks in setLifePaused() and DisableDPadTouch() to miss.
    stageLayer_ = nullptr;
    dpadLayer_ = nullptr;
    optionLayer_ = nullptr;
    // A virtual call: a subclass's init() runs in full, with its own changes to the pad.
    if (!init()) ENG_LOG_ERROR("stage %d-%d could not be built again", world_, stage_);
}

void PlatformStageScene::opSound(bool on) {
    AudioManager::getSharedInstance()->enableSoundAndMusic(on);
}

void PlatformStageScene::showNavigator(bool win) {
    if (win) {
        // A scene without a stage identity (a test stage) has no progress to raise.
        const StageId stage{world_, stage_};
        if (stage.isPlayable()) StageProgress::raiseTo(stage.next());
        showNavigatorWin();
    } else {
        showNavigatorLose();
    }
    DisableDPadTouch();
}

void PlatformStageScene::showNavigatorLose() {
    if (!restartLayer_) {
        restartLayer_ = RestartLayer::create();
        // Leaving here skips the rest as well: no IQ is taken, nothing is traced and no ad is
        // paced.
        if (!restartLayer_) {
            ENG_LOG_ERROR("the lose overlay cannot be made");
            return;
        }
        restartLayer_->setScene(this);
        addChild(restartLayer_, kOverlayZOrder);
    }
    // The score may go below zero, but never wraps round.
    if (iq_ >= std::numeric_limits<int>::min() + kIQPerDeath) iq_ -= kIQPerDeath;
    // setIQ() must precede show(), which is what writes the number into the label.
    restartLayer_->setIQ(iq_);
    restartLayer_->show();
    eng::Trace::getInstance().emit("overlay", {{"kind", "lose"}, {"iq", static_cast<long long>(iq_)}});
    PlatformHandler::getInstance()->paceInterstitialAd(GameConfig::AdEvent::Lose);
}

void PlatformStageScene::showNavigatorWin() {
    if (winLayer_) {
        winLayer_->show();
    } else {
        // No show() in this branch: WinLayer::init() ends by showing itself.
        winLayer_ = WinLayer::create();
        if (!winLayer_) {
            ENG_LOG_ERROR("the win overlay cannot be made");
            return;
        }
        winLayer_->setScene(this);
        addChild(winLayer_, kOverlayZOrder);
    }
    eng::Trace::getInstance().emit("overlay", {{"kind", "win"}, {"iq", static_cast<long long>(iq_)}});
}

bool PlatformStageScene::isGamePaused() const {
    return pausePanel_ && pausePanel_->isOpen();
}

void PlatformStageScene::setLifePaused(bool paused) {
    // Overlays, pause panel and settings are left out, so they go on working while the life stands
    // still. The casts give the list one common type.
    for (eng::Node* layer : {static_cast<eng::Node*>(stageLayer_), static_cast<eng::Node*>(dpadLayer_),
                             static_cast<eng::Node*>(optionLayer_)}) {
        if (layer) layer->setPaused(paused);
    }
}

void PlatformStageScene::pauseGame() {
    const bool overlayShown =
        (restartLayer_ && restartLayer_->isShown()) || (winLayer_ && winLayer_->isShown());
    // build() stands last so that the panel is built only when a pause is really allowed; if it
    // fails, the game simply plays on.
    if (!pausePanel_ || isGamePaused() || overlayShown || !pausePanel_->build()) return;
    setLifePaused(true);
    eng::AudioEngine::getInstance().pauseBackgroundMusic();
    pausePanel_->open("resume");
}

void PlatformStageScene::resumeGame() {
    if (!isGamePaused()) return;
    pausePanel_->close();
    setLifePaused(false);
    eng::AudioEngine::getInstance().resumeBackgroundMusic();
}

void PlatformStageScene::restartFromPause() {
    // Resuming first closes the panel, which outlives the restart; left open, isGamePaused() would
    // stay true over new layers that are running.
    resumeGame();
    opReStart();
}

void PlatformStageScene::leaveFromPause() {
    // If the selection cannot be made, opGoBack() stays in the stage, which is then running again
    // and not frozen without a panel.
    resumeGame();
    opGoBack();
}

void PlatformStageScene::openSettingsFromPause() {
    if (settings_ || !isGamePaused()) return;
    settings_ = SettingLayer::create();
    if (!settings_) {
        ENG_LOG_ERROR("the settings cannot be made over the stage");
        return;
    }
    addChild(settings_, kSettingsZOrder);
    // The panel stays open beneath, so isGamePaused() still holds; it is only paused until the
    // close handler wakes it.
    pausePanel_->setPaused(true);
    settings_->setCloseHandler([this] {
        removeChild(settings_, true);
        settings_ = nullptr;
        pausePanel_->setPaused(false);
    });
    // The stage's music, not the home music; it waits paused with the stage.
    settings_->setMusicHandler([this](bool on) {
        AudioManager* audio = AudioManager::getSharedInstance();
        if (!on) {
            audio->stopBackgroundMusic();
            return;
        }
        playBGM();
        // Started and paused at once, so the stage stays silent under the settings and
        // resumeGame() has music to resume.
        eng::AudioEngine::getInstance().pauseBackgroundMusic();
    });
}

void PlatformStageScene::DisableDPadTouch() {
    // Nothing here turns touch on again: the next life gets a new pad from init().
    if (dpadLayer_) dpadLayer_->setTouchEnabled(false);
}
