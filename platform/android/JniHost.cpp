/*
 * Carries the game's host calls to static Java methods and brings their answers back. The
 * constructor caches the two host classes; each call then gets the environment of its own thread,
 * looks up the method, converts the text and clears whatever the Java side threw. A missing class,
 * method or environment turns a call into a no-op with an empty or false answer, so callers that
 * must tell the difference ask hasTaskMethod first.
 */
#include "JniHost.h"

#include "JavaString.h"
#include "JniException.h"
#include "engine/Log.h"

namespace {

const char* const kAgentClass = "com/person/agent/GameAgent";
const char* const kAdViewHelperClass = "com/tallowmark/tool/AdViewHelper";

// Only these three names have a signature; for other names the null makes findTaskMethod report
// the method as missing without asking the VM.
const char* taskSignature(const std::string& method) {
    if (method == PlatformHost::kExecTask) return "(Ljava/lang/String;)V";
    if (method == PlatformHost::kExecStringTask) return "(Ljava/lang/String;)Ljava/lang/String;";
    if (method == PlatformHost::kExecBooleanTask) return "(Ljava/lang/String;)Z";
    return nullptr;
}

// Detaches, when its thread ends, a thread that getEnv attached: a thread must not end attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedThread;

}  // namespace

JniHost::JniHost(JavaVM* vm) : vm_(vm) {
    JNIEnv* env = getEnv();
    if (!env) return;
    // Looked up once here because FindClass depends on the calling thread's class loader: a
    // natively attached thread gets the system loader, which does not know the application's
    // classes.
    agent_ = findGlobalClass(env, kAgentClass);
    adViewHelper_ = findGlobalClass(env, kAdViewHelperClass);
}

bool JniHost::hasTaskMethod(const std::string& method) {
    JNIEnv* env = getEnv();
    return env && findTaskMethod(env, method);
}

void JniHost::execTask(const std::string& json) {
    JNIEnv* env = getEnv();
    jmethodID method = env ? findTaskMethod(env, kExecTask) : nullptr;
    if (!method) return;
    jstring text = JavaString::fromUtf8(env, json);
    if (!text) return;
    env->CallStaticVoidMethod(agent_, method, text);
    JniException::clear(env, kExecTask);
    env->DeleteLocalRef(text);
}

std::string JniHost::execStringTask(const std::string& json) {
    JNIEnv* env = getEnv();
    jmethodID method = env ? findTaskMethod(env, kExecStringTask) : nullptr;
    if (!method) return std::string();
    jstring text = JavaString::fromUtf8(env, json);
    if (!text) return std::string();
    auto answer = static_cast<jstring>(env->CallStaticObjectMethod(agent_, method, text));
    env->DeleteLocalRef(text);
    // After an exception the returned reference must not be used; as null it becomes an empty text
    // in toUtf8. An empty result can therefore mean a missing method, an exception, a null answer
    // or a really empty one.
    if (JniException::clear(env, kExecStringTask)) answer = nullptr;
    std::string result = JavaString::toUtf8(env, answer);
    if (answer) env->DeleteLocalRef(answer);
    return result;
}

bool JniHost::execBooleanTask(const std::string& json) {
    JNIEnv* env = getEnv();
    jmethodID method = env ? findTaskMethod(env, kExecBooleanTask) : nullptr;
    if (!method) return false;
    jstring text = JavaString::fromUtf8(env, json);
    if (!text) return false;
    jboolean answer = env->CallStaticBooleanMethod(agent_, method, text);
    env->DeleteLocalRef(text);
    if (JniException::clear(env, kExecBooleanTask)) return false;
    return answer == JNI_TRUE;
}

void JniHost::sendAdViewMessage(int message) {
    JNIEnv* env = getEnv();
    // The class is tested first because GetStaticMethodID must not be given a null class.
    jmethodID method =
        env && adViewHelper_ ? findStaticMethod(env, adViewHelper_, "nativeSendMsg", "(I)V") : nullptr;
    if (!method) {
        ENG_LOG_WARN("JNI: %s.nativeSendMsg is missing; advert view message %d dropped", kAdViewHelperClass,
                     message);
        return;
    }
    env->CallStaticVoidMethod(adViewHelper_, method, static_cast<jint>(message));
    JniException::clear(env, "nativeSendMsg");
}

// A JNIEnv is valid only on its own thread, so it is fetched for each call and not kept in a
// member.
JNIEnv* JniHost::getEnv() {
    JNIEnv* env = nullptr;
    jint status = vm_->GetEnv(reinterpret_cast<void**>(&env), kVersion);
    if (status == JNI_EDETACHED &&
        vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK)
        return env;
    // A failed attach also ends here, with status still JNI_EDETACHED.
    if (status != JNI_OK) {
        ENG_LOG_ERROR("JNI: no environment for this thread (status %d)", static_cast<int>(status));
        return nullptr;
    }
    return env;
}

jclass JniHost::findGlobalClass(JNIEnv* env, const char* path) {
    jclass local = env->FindClass(path);
    if (JniException::clear(env, path) || !local) {
        ENG_LOG_WARN("JNI: host class %s not found", path);
        return nullptr;
    }
    // A local reference dies when the native call returns and is bound to its thread; the global
    // one can be kept in a member and used from other threads.
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

jmethodID JniHost::findStaticMethod(JNIEnv* env, jclass owner, const char* name, const char* signature) {
    jmethodID method = env->GetStaticMethodID(owner, name, signature);
    // A missing method leaves NoSuchMethodError pending; the caller only logs that it is missing.
    if (env->ExceptionCheck()) {
        // Cleared directly, as JniException::clear would log an error and a stack trace each time
        // hasTaskMethod merely asks.
        env->ExceptionClear();
        return nullptr;
    }
    return method;
}

jmethodID JniHost::findTaskMethod(JNIEnv* env, const std::string& method) {
    const char* signature = taskSignature(method);
    if (!agent_ || !signature) return nullptr;
    return findStaticMethod(env, agent_, method.c_str(), signature);
}
