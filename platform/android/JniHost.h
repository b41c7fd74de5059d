#pragma once

#include <jni.h>

#include <string>

#include "app/PlatformHost.h"

// The Android application as the game's host: the task methods are the static methods of
// "com/person/agent/GameAgent", the advert view is "com/tallowmark/tool/AdViewHelper".
// Any thread may call; a thread the VM does not know yet is attached. It lives as long as the
// process, since the VM may already be gone when static objects are destroyed.
class JniHost : public PlatformHost {
public:
    // JNI version the library asks for and reports from JNI_OnLoad.
    static constexpr jint kVersion = JNI_VERSION_1_4;

    // Looks the host classes up with the loader of the library; call from JNI_OnLoad.
    // A class that is missing then is logged and its methods count as missing.
    explicit JniHost(JavaVM* vm);

    bool hasTaskMethod(const std::string& method) override;
    void execTask(const std::string& json) override;
    std::string execStringTask(const std::string& json) override;
    bool execBooleanTask(const std::string& json) override;
    void sendAdViewMessage(int message) override;

private:
    JNIEnv* getEnv();
    jclass findGlobalClass(JNIEnv* env, const char* path);
    // The static method of `owner`, or null (the lookup error cleared) when it is missing.
    jmethodID findStaticMethod(JNIEnv* env, jclass owner, const char* name, const char* signature);
    jmethodID findTaskMethod(JNIEnv* env, const std::string& method);

    JavaVM* vm_;
    jclass agent_ = nullptr;
    jclass adViewHelper_ = nullptr;
};
