#pragma once

#include <string>

// The application the game runs in, as the host bridge sees it: the static task methods of the
// host's agent class, each taking one JSON text, and the advert view's message method. The
// Android host answers over JNI; the desktop and headless builds answer themselves.
class PlatformHost {
public:
    virtual ~PlatformHost() = default;

    // The agent's static task methods.
    static constexpr const char* kExecTask = "execTask";
    static constexpr const char* kExecStringTask = "execStringTask";
    static constexpr const char* kExecBooleanTask = "execBooleanTask";
    // Host texts can be long; log lines keep this many bytes of them.
    static constexpr int kMaxLoggedText = 512;

    // True when the host has the task method of that name. Asked before every call.
    virtual bool hasTaskMethod(const std::string& method) = 0;
    // One task; a host that fails to run it has already logged why.
    virtual void execTask(const std::string& json) = 0;
    // One task answered with a text; empty when the host gave none.
    virtual std::string execStringTask(const std::string& json) = 0;
    // One task answered with a flag; false when the host gave none.
    virtual bool execBooleanTask(const std::string& json) = 0;
    // Hands a message number to the host's advert view (1 shows it, 2 hides it).
    virtual void sendAdViewMessage(int message) = 0;
};
