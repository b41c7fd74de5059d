// The functions the Android host calls: the library load, the renderer initialisation and the
// setting entry points. Texts arrive as Java strings, flags as integers where 1 means true.

#include <dlfcn.h>
#include <jni.h>

#include <filesystem>
#include <memory>
#include <string>

#include "JavaString.h"
#include "JniHost.h"
#include "app/AppDelegate.h"
#include "app/GameConfig.h"
#include "app/JavaPlatform.h"
#include "app/PlatformHandler.h"
#include "app/PlatformHost.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"

namespace {

bool isTrue(jint flag) {
    return flag == 1;
}

// Drawing goes to an offscreen surface: this library has no GL view of its own.
std::unique_ptr<eng::HeadlessBackend>& display() {
    static std::unique_ptr<eng::HeadlessBackend> backend;
    return backend;
}

// The resources ship beside this library, as they do beside the desktop executable.
std::string resourcesBesideLibrary() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&resourcesBesideLibrary), &info) || !info.dli_fname) return {};
    return (std::filesystem::path(info.dli_fname).parent_path() / "Resources").string();
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    static JniHost* host = new JniHost(vm);
    JavaPlatform::setHost(host);
    return JniHost::kVersion;
}

// Called each time the host's surface is created: the first call creates the application and
// launches the game, a later one leaves the running scene in place.
JNIEXPORT void JNICALL Java_com_gullible_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                          jint height) {
    if (!display()) {
        eng::FileUtils& files = eng::FileUtils::getInstance();
        if (files.getSearchPaths().empty()) files.setSearchPaths({resourcesBesideLibrary()});
        display() = std::make_unique<eng::HeadlessBackend>();
        if (!display()->isReady())
            ENG_LOG_ERROR("renderer initialisation: no offscreen surface; nothing is drawn");
    }
    AppDelegate::rendererInit(width, height);
}

JNIEXPORT void JNICALL Java_com_fernwick_kestrel_GameJNIs_setChannel(JNIEnv* env, jclass, jstring channels,
                                                                     jint version) {
    std::string text = JavaString::toUtf8(env, channels);
    ENG_LOG_DEBUG("channels------------->%.*s", PlatformHost::kMaxLoggedText, text.c_str());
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
