#pragma once

#include <jni.h>

// A Java exception left pending makes the next JNI call undefined, so every call that can
// throw is followed by clear().
class JniException {
public:
    // Logs and clears a pending exception; true when there was one. `during` names the call.
    static bool clear(JNIEnv* env, const char* during);
};
