#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Trace.h"

// An event name with wanted field values, as a script's expect lines give them. A value is
// compared with the text the trace shows for the field (strings without their quotes), so
// "x=12" matches 12 and 12.0 alike.
class EventPattern {
public:
    EventPattern() = default;
    EventPattern(std::string event, std::vector<std::pair<std::string, std::string>> fields);

    // Whether an emitted event has this name and every wanted field with its value.
    bool matches(const std::string& ev, const eng::TraceFields& fields) const;
    // The pattern as a script line writes it, for messages.
    std::string describe() const;

    const std::string& getEvent() const { return event_; }

private:
    std::string event_;
    std::vector<std::pair<std::string, std::string>> fields_;
};
