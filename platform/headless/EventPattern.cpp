/*
 * Compares traced events with a wanted name and field texts, and writes such a pattern back out
 * for messages.
 */
#include "headless/EventPattern.h"

#include <algorithm>

EventPattern::EventPattern(std::string event, std::vector<std::pair<std::string, std::string>> fields)
    : event_(std::move(event)), fields_(std::move(fields)) {}

bool EventPattern::matches(const std::string& ev, const eng::TraceFields& fields) const {
    if (ev != event_) return false;
    // Extra fields on the event are ignored, and a pattern without fields matches on the name
    // alone.
    return std::all_of(fields_.begin(), fields_.end(), [&](const auto& wanted) {
        return std::any_of(fields.begin(), fields.end(), [&](const auto& field) {
            return field.first == wanted.first && eng::Trace::formatValue(field.second) == wanted.second;
        });
    });
}

std::string EventPattern::describe() const {
    std::string text = event_;
    for (const auto& [key, value] : fields_) {
        text += ' ' + key + '=';
        // An empty value is quoted too, or nothing would follow the equals sign.
        const bool plain = !value.empty() && value.find_first_of(" \t\"\\#") == std::string::npos;
        text += plain ? value : eng::Trace::quote(value);
    }
    return text;
}
