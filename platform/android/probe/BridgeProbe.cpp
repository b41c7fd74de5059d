// Test-only natives of com.gullible.bridgetest.BridgeProbe: they let the Java test host make
// the game send the tasks no screen sends yet, and read back what the entry points stored.
// Linked against the bridge library, so they reach the very singletons the host fed.

#include <jni.h>

#include <string>
#include <thread>

#include "JavaString.h"
#include "app/AdViewManager.h"
#include "app/GameConfig.h"
#include "app/JavaPlatform.h"
#include "app/PlatformHandler.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_gullible_bridgetest_BridgeProbe_initBannerAd(JNIEnv* env, jclass,
                                                                             jstring config) {
    PlatformHandler::getInstance()->initBannerAd(JavaString::toUtf8(env, config).c_str());
}

JNIEXPORT void JNICALL Java_com_gullible_bridgetest_BridgeProbe_showBannerAd(JNIEnv*, jclass) {
    PlatformHandler::getInstance()->showBannerAd();
}

JNIEXPORT void JNICALL Java_com_gullible_bridgetest_BridgeProbe_exitGame(JNIEnv*, jclass) {
    PlatformHandler::getInstance()->exitGame();
}

// From a thread the VM has never seen, as a game thread of its own would.
JNIEXPORT void JNICALL Java_com_gullible_bridgetest_BridgeProbe_exitGameFromNativeThread(JNIEnv*, jclass) {
    std::thread([] { PlatformHandler::getInstance()->exitGame(); }).join();
}

JNIEXPORT jstring JNICALL Java_com_gullible_bridgetest_BridgeProbe_getSDCardRootPath(JNIEnv* env, jclass) {
    return JavaString::fromUtf8(env, PlatformHandler::getInstance()->getSDCardRootPath());
}

JNIEXPORT jboolean JNICALL Java_com_gullible_bridgetest_BridgeProbe_booleanTask(JNIEnv* env, jclass,
                                                                                jstring func) {
    return JavaPlatform::callStaticBooleanMethod(JavaString::toUtf8(env, func).c_str()) ? JNI_TRUE
                                                                                        : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_gullible_bridgetest_BridgeProbe_setIsInReview(JNIEnv*, jclass, jboolean on) {
    GameConfig::getInstance()->setIsInReview(on == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_gullible_bridgetest_BridgeProbe_countLoseEvent(JNIEnv*, jclass) {
    PlatformHandler::getInstance()->paceInterstitialAd(GameConfig::AdEvent::Lose);
}

JNIEXPORT void JNICALL Java_com_gullible_bridgetest_BridgeProbe_showAdView(JNIEnv*, jclass) {
    AdViewManager::sharedInstance()->show();
}

JNIEXPORT void JNICALL Java_com_gullible_bridgetest_BridgeProbe_hideAdView(JNIEnv*, jclass) {
    AdViewManager::sharedInstance()->hide();
}

// The settings the entry points stored, as "name=value" pairs joined by ';'.
JNIEXPORT jstring JNICALL Java_com_gullible_bridgetest_BridgeProbe_describeConfig(JNIEnv* env, jclass) {
    GameConfig* c = GameConfig::getInstance();
    auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    std::string text = "channels=" + c->getChannels() + ";version=" + std::to_string(c->getVersion()) +
                       ";moreGame=" + flag(c->getIsMoreGame()) + ";named=" + flag(c->getIsNamed()) +
                       ";debug=" + flag(c->getIsDebug()) + ";music=" + flag(c->getIsMusic()) +
                       ";andGame3=" + flag(c->getIsAndGame3()) + ";adLists=" + c->getAdList() + "|" +
                       c->getAdList_default() + "|" + c->getBannerAdList() + "|" +
                       c->getBannerAdList_default() + ";start=" + flag(c->getisStart()) +
                       ";counts=" + std::to_string(c->getLoseCount()) + "," +
                       std::to_string(c->getSelectCount()) + "," + std::to_string(c->getMainCount()) + "," +
                       std::to_string(c->getHomeCount()) + "," + std::to_string(c->getWinCount());
    return JavaString::fromUtf8(env, text);
}

}  // extern "C"
