// The functions the Android host calls: the library load, the renderer initialisation and the
// setting entry points. Texts arrive as Java strings, flags as integers where 1 means true.

#include <jni.h>

#include <string>

#include "JavaString.h"
#include "JniHost.h"
#include "app/GameConfig.h"
#include "app/JavaPlatform.h"
#include "app/PlatformHandler.h"
#include "app/RendererInitializer.h"
#include "engine/Log.h"

namespace {

bool isTrue(jint flag) {
    return flag == 1;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    static JniHost* host = new JniHost(vm);
    JavaPlatform::setHost(host);
    return JniHost::kVersion;
}

JNIEXPORT void JNICALL Java_com_gullible_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                          jint height) {
    RendererInitializer::initialize(width, height);
}

JNIEXPORT void JNICALL Java_com_fernwick_kestrel_GameJNIs_setChannel(JNIEnv* env, jclass, jstring channels,
                                                                     jint version) {
    std::string text = JavaString::toUtf8(env, channels);
    ENG_LOG_INFO("channels------------->%s", text.c_str());
    GameConfig* config = GameConfig::getInstance();
    config->setChannels(text);
    config->setVersion(version);
}

JNIEXPORT void JNICALL Java_com_fernwick_kestrel_GameJNIs_postPress(JNIEnv*, jclass, jint isMoreGame,
                                                                    jint isNamed) {
    PlatformHandler::getInstance()->createMoreGame(isTrue(isMoreGame), isTrue(isNamed));
}

JNIEXPORT void JNICALL Java_com_fernwick_kestrel_GameJNIs_isDebug(JNIEnv*, jclass, jint isDebug) {
    GameConfig::getInstance()->setIsDebug(isTrue(isDebug));
}

JNIEXPORT void JNICALL Java_com_fernwick_kestrel_GameJNIs_isMusice(JNIEnv*, jclass, jint isMusic,
                                                                   jint isAndGame3) {
    PlatformHandler::getInstance()->isMusiced(isTrue(isMusic), isTrue(isAndGame3));
}

JNIEXPORT void JNICALL Java_com_fernwick_kestrel_GameJNIs_sendAdList(JNIEnv* env, jclass, jstring adList,
                                                                     jstring adListDefault,
                                                                     jstring bannerAdList,
                                                                     jstring bannerAdListDefault,
                                                                     jint isStart) {
    PlatformHandler::getInstance()->setAdList(
        JavaString::toUtf8(env, adList), JavaString::toUtf8(env, adListDefault),
        JavaString::toUtf8(env, bannerAdList), JavaString::toUtf8(env, bannerAdListDefault), isTrue(isStart));
}

JNIEXPORT void JNICALL Java_com_person_agent_GameJNI_initOnlineKey(JNIEnv*, jclass, jint lose, jint select,
                                                                   jint main, jint home, jint win) {
    GameConfig::getInstance()->initOnlineKey(lose, select, main, home, win);
}

}  // extern "C"
