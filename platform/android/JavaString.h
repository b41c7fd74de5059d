#pragma once

#include <jni.h>

#include <cstddef>
#include <string>

// Texts between Java and the game as UTF-8 bytes. Host texts are outside input: they are
// copied by length (they may hold NUL bytes), bounded, and never used as a format or a path.
class JavaString {
public:
    // Longer host texts are cut here (and the cut is logged).
    static constexpr size_t kMaxBytes = 64 * 1024;

    // The string's "getBytes" in "utf-8"; a null string, or one that cannot be read, is empty.
    static std::string toUtf8(JNIEnv* env, jstring text);
    // A new local Java string decoded from UTF-8 bytes; null (logged) when it cannot be made.
    static jstring fromUtf8(JNIEnv* env, const std::string& text);
};
