#include "JniException.h"

#include "engine/Log.h"

bool JniException::clear(JNIEnv* env, const char* during) {
    if (!env->ExceptionCheck()) return false;
    // Describing prints the stack trace to stderr and clears the exception.
    env->ExceptionDescribe();
    env->ExceptionClear();
    ENG_LOG_ERROR("JNI: %s threw; the exception was cleared", during);
    return true;
}
