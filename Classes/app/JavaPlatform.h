#pragma once

#include <string>

class PlatformHost;

// Sends tasks to the host application: each call is one call of a static task method of the
// host's agent class with a JSON text. `param` is a list of JSON members placed between the
// braces of "param" as written ("\"a\": 1"), or empty. A task whose param is no member list is
// refused and logged; a missing host method is logged and the game goes on as if it was done.
class JavaPlatform {
public:
    // The host that receives every task; with none set, every task method is missing.
    static void setHost(PlatformHost* host);
    static PlatformHost* getHost();

    // "execTask" with { "group": ..., "func": ..., "param": {...} }.
    static void callStaticVoidMethod(const char* group, const char* func, const char* param = "");
    // "execStringTask" with { "func": ..., "param": {...} }; the host's text, empty if none.
    static std::string callStaticStringMethod(const char* func, const char* param = "");
    // "execBooleanTask" with { "func": ..., "param": {...} }; true only if the host said true.
    static bool callStaticBooleanMethod(const char* func, const char* param = "");
};
