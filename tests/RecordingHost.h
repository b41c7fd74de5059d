/*
 * Stands in for the platform in tests: task calls and ad messages are appended to one list in
 * arrival order, and the string and boolean tasks return the answer the test has set beforehand.
 */
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/PlatformHost.h"

// A host that records every call it receives, as (method, text).
class RecordingHost : public PlatformHost {
public:
    std::vector<std::pair<std::string, std::string>> calls;
    std::set<std::string> missingMethods;
    std::string stringAnswer;
    bool booleanAnswer = false;

    // A method counts as present unless the test lists it in missingMethods; the query itself adds
    // nothing to calls.
    bool hasTaskMethod(const std::string& method) override { return missingMethods.count(method) == 0; }
    void execTask(const std::string& json) override { calls.emplace_back(kExecTask, json); }
    std::string execStringTask(const std::string& json) override {
        calls.emplace_back(kExecStringTask, json);
        return stringAnswer;
    }
    bool execBooleanTask(const std::string& json) override {
        calls.emplace_back(kExecBooleanTask, json);
        return booleanAnswer;
    }
    void sendAdViewMessage(int message) override {
        calls.emplace_back("nativeSendMsg", std::to_string(message));
    }
};
