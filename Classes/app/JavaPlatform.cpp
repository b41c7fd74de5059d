/*
 * Turns each game request into a JSON task text and passes it to the one registered host. The
 * three public calls differ in the task method they name, the result type and the fallback;
 * taskText builds the text and runTask does the checks, logging, tracing and the call. A host has
 * to be set before a task can reach anything.
 */
#include "app/JavaPlatform.h"

#include <optional>

#include "app/JsonWriter.h"
#include "app/PlatformHost.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace {

const char* const kPrefix = "---- JavaPlatform ----  ||  ";

// The pointer is not owned, so a host must outlive its registration. Being a local static, it is
// ready whenever setHost is first called.
PlatformHost*& currentHost() {
    static PlatformHost* host = nullptr;
    return host;
}

const char* orEmpty(const char* text) {
    return text ? text : "";
}

// Group "ad", func "show" and param "a": 1 give { "group": "ad", "func": "show", "param": {"a": 1}
// }. A null group leaves that member out; an empty one is still written.
std::optional<std::string> taskText(const char* group, const char* func, const char* param) {
    JsonWriter task(JsonWriter::Braces::Padded);
    if (group) task.addString("group", group);
    task.addString("func", orEmpty(func));
    if (!task.addObject("param", orEmpty(param))) {
        ENG_LOG_ERROR("%stask %s refused: its parameters are no JSON members", kPrefix, orEmpty(func));
        return std::nullopt;
    }
    return task.toString();
}

// Runs one task method: looks it up, logs, traces the text and calls it. Gives `fallback`
// when the text was refused or the method is missing.
template <typename Result, typename Call>
Result runTask(const char* method, const std::optional<std::string>& json, Result fallback, Call call) {
    // A refused text was already logged by taskText, so nothing more is reported here.
    if (!json) return fallback;
    PlatformHost* host = currentHost();
    if (!host || !host->hasTaskMethod(method)) {
        ENG_LOG_WARN("%s方法不存在：%s", kPrefix, method);
        return fallback;
    }
    ENG_LOG_DEBUG("%s开始执行：%s", kPrefix, method);
    // Traced before the call, so the record exists even if the host does not return.
    eng::Trace::getInstance().emit("host", {{"method", std::string(method)}, {"json", *json}});
    Result result = call(*host, *json);
    ENG_LOG_DEBUG("%s结束执行：%s", kPrefix, method);
    return result;
}

}  // namespace

void JavaPlatform::setHost(PlatformHost* host) {
    currentHost() = host;
}

PlatformHost* JavaPlatform::getHost() {
    return currentHost();
}

void JavaPlatform::callStaticVoidMethod(const char* group, const char* func, const char* param) {
    // runTask needs a result type, so a void task uses a bool that is dropped here.
    runTask(PlatformHost::kExecTask, taskText(orEmpty(group), func, param), true,
            [](PlatformHost& host, const std::string& json) {
                host.execTask(json);
                return true;
            });
}

std::string JavaPlatform::callStaticStringMethod(const char* func, const char* param) {
    return runTask(PlatformHost::kExecStringTask, taskText(nullptr, func, param), std::string(),
                   [](PlatformHost& host, const std::string& json) {
                       std::string text = host.execStringTask(json);
                       ENG_LOG_DEBUG("result = %.*s", PlatformHost::kMaxLoggedText, text.c_str());
                       // The full length is logged separately because the text above is cut at
                       // kMaxLoggedText.
                       ENG_LOG_DEBUG("result.length() = %d", static_cast<int>(text.size()));
                       return text;
                   });
}

bool JavaPlatform::callStaticBooleanMethod(const char* func, const char* param) {
    return runTask(PlatformHost::kExecBooleanTask, taskText(nullptr, func, param), false,
                   [](PlatformHost& host, const std::string& json) { return host.execBooleanTask(json); });
}
