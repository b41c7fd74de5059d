/*
 * Converts texts between Java strings and UTF-8 bytes by calling Java's own String methods through
 * JNI. Both directions pass through a Java byte array and name the charset explicitly, since JNI's
 * UTF functions use a modified UTF-8 that differs for NUL and for characters beyond the 16-bit
 * range. Each call that may throw is followed by a check, and a failure ends as an empty text or
 * null.
 */
#include "JavaString.h"

#include <algorithm>

#include "JniException.h"
#include "engine/Log.h"

namespace {

// Plain ASCII, so NewStringUTF reads it correctly although it expects modified UTF-8.
const char* const kCharset = "utf-8";

}  // namespace

std::string JavaString::toUtf8(JNIEnv* env, jstring text) {
    if (!text) return std::string();
    jclass stringClass = env->GetObjectClass(text);
    jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    env->DeleteLocalRef(stringClass);
    if (JniException::clear(env, "String.getBytes lookup") || !getBytes) return std::string();
    jstring charset = env->NewStringUTF(kCharset);
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    env->DeleteLocalRef(charset);
    if (JniException::clear(env, "String.getBytes") || !bytes) return std::string();
    size_t length = static_cast<size_t>(env->GetArrayLength(bytes));
    if (length > kMaxBytes) ENG_LOG_WARN("JNI: a host text of %zu bytes was cut to %zu", length, kMaxBytes);
    // Sized before the copy, so the region below stays within both buffers: of 70000 bytes, the
    // first 65536 are fetched.
    std::string copy(std::min(length, kMaxBytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(copy.size()), reinterpret_cast<jbyte*>(copy.data()));
    env->DeleteLocalRef(bytes);
    return copy;
}

jstring JavaString::fromUtf8(JNIEnv* env, const std::string& text) {
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(text.size()));
    if (JniException::clear(env, "NewByteArray") || !bytes) return nullptr;
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                            reinterpret_cast<const jbyte*>(text.data()));
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID decode =
        stringClass ? env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V") : nullptr;
    jstring result = nullptr;
    // One check covers both lookups: if FindClass threw, the method lookup was skipped and decode
    // is null.
    if (!JniException::clear(env, "String constructor lookup") && decode) {
        jstring charset = env->NewStringUTF(kCharset);
        result = static_cast<jstring>(env->NewObject(stringClass, decode, bytes, charset));
        env->DeleteLocalRef(charset);
        if (JniException::clear(env, "new String")) result = nullptr;
    }
    if (stringClass) env->DeleteLocalRef(stringClass);
    env->DeleteLocalRef(bytes);
    return result;
}
