#include "app/AppDelegate.h"

#include <limits>

#include "app/AudioManager.h"
#include "app/GameConfig.h"
#include "app/LocalizeManager.h"
#include "app/PlatformHandler.h"
#include "app/PlayerSettings.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/GameHooks.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "menus/ScreenShortcuts.h"
#include "menus/StageStartupCGScene.h"
#include "menus/StartupScene.h"
#include "stage/PlatformStageScene.h"
#include "stage/StageProbe.h"

namespace {
AppDelegate*& application() {
    static AppDelegate* instance = nullptr;
    return instance;
}
// False while a host launches straight into a stage or a map of its choosing.
bool& firstSceneWanted() {
    static bool wanted = true;
    return wanted;
}
}  // namespace

void AppDelegate::rendererInit(int widthPixels, int heightPixels) {
    eng::Director& director = eng::Director::getInstance();
    if (!application()) {
        // Only the launching call sets the frame size, before the first scene is built; the sizes
        // passed by later calls are ignored.
        director.setFrameSize(eng::Size(float(widthPixels), float(heightPixels)));
        // Stored before the set-up runs, so getInstance() already answers during launch.
        application() = new AppDelegate();
        application()->applicationDidFinishLaunching();
        return;
    }
    // The surface was rebuilt: our renderer keeps its textures, so only the notification is left.
    eng::NotificationCenter::getInstance().postNotification("event_come_to_foreground");
}

AppDelegate* AppDelegate::getInstance() {
    return application();
}

void AppDelegate::shutdown() {
    delete application();
    application() = nullptr;
}

void AppDelegate::installHooks() {
    eng::GameHooks& hooks = eng::GameHooks::getInstance();
    hooks.launch = [](bool firstScene) {
        const eng::Size& frame = eng::Director::getInstance().getFrameSize();
        firstSceneWanted() = firstScene;
        rendererInit(int(frame.width), int(frame.height));
        firstSceneWanted() = true;
    };
    hooks.enterBackground = [] {
        if (application()) application()->applicationDidEnterBackground();
    };
    hooks.enterForeground = [] {
        if (application()) application()->applicationWillEnterForeground();
    };
    hooks.shutdown = [] { shutdown(); };
    StageProbe::install();
    hooks.openScreen = ScreenShortcuts::open;
}

bool AppDelegate::applicationDidFinishLaunching() {
    PlatformHandler* platform = PlatformHandler::getInstance();
    platform->getOnlineKey();
    platform->initInterstitialAd();

    // The design size (800 x 480, letterboxed into the window) and the 2D projection are the
    // director's own.
    eng::Director& director = eng::Director::getInstance();
    director.setAnimationInterval(1.0 / 60);
    // Before the string table: the player may have chosen its language.
    PlayerSettings::applyStored();
    LocalizeManager::sharedInstance()->initLoad();

    eng::UserDefault& store = eng::UserDefault::getInstance();
    if (!firstSceneWanted()) {
        // The first scene's pictures would only delay the stage or map the host opens next.
        // The first launch still counts as had, as when that scene stood for a frame.
        store.setBoolForKey("FIRST_LAUNCH", false);
        director.runWithScene(eng::Scene::create());
    } else if (store.getBoolForKey("FIRST_LAUNCH", true)) {
        store.setBoolForKey("FIRST_LAUNCH", false);
        store.flush();
        // A cutscene that cannot be built must not leave the first launch on a black screen.
        StageStartupCGScene* cutscene = StageStartupCGScene::create();
        if (cutscene) {
            director.runWithScene(cutscene);
        } else {
            director.runWithScene(StartupScene::create());
        }
    } else {
        director.runWithScene(StartupScene::create());
    }

    int launches = store.getIntegerForKey("Launch_Count", 0);
    store.setIntegerForKey("Launch_Count",
                           launches < std::numeric_limits<int>::max() ? launches + 1 : launches);
    store.flush();
    return true;
}

namespace {
// The stage being played, if the running scene is one.
PlatformStageScene* runningStage() {
    return dynamic_cast<PlatformStageScene*>(eng::Director::getInstance().getRunningScene());
}
}  // namespace

void AppDelegate::applicationDidEnterBackground() {
    // A stage waits behind its pause panel, so coming back shows the panel, not the action.
    if (PlatformStageScene* stage = runningStage()) stage->pauseGame();
    eng::Director::getInstance().stopAnimation();
    eng::AudioEngine::getInstance().pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::getInstance().startAnimation();
    PlatformStageScene* stage = runningStage();
    if (!stage || !stage->isGamePaused()) eng::AudioEngine::getInstance().resumeBackgroundMusic();
    PlatformHandler::getInstance()->paceInterstitialAd(GameConfig::AdEvent::Home);
}

AppDelegate::~AppDelegate() {
    eng::AudioEngine::getInstance().end();
}
