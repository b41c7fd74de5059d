#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

// A field value of a trace event.
using TraceValue = std::variant<std::string, long long, double, bool>;
using TraceFields = std::vector<std::pair<std::string, TraceValue>>;

// The event trace of the headless runner: one JSON object a line with "t" (game seconds),
// "frame" and "ev", then the fields in the order given. Anything in the game may emit;
// when no sink is set, emitting costs one branch. Event names are never renamed.
class Trace {
public:
    static Trace& getInstance();

    // Where lines go; null turns the trace off. Not owned.
    void setSink(std::function<void(const std::string& line)> sink);
    // Whether a sink or an observer listens; a caller may skip building costly fields if not.
    bool isEnabled() const { return static_cast<bool>(sink_) || !observers_.empty(); }

    // Where "frame" comes from (the director's step count); t is frame / 60 s. Unset: frame 0.
    void setClock(std::function<unsigned long long()> frameCounter);
    // The frame stamped on an event emitted now.
    unsigned long long getFrame() const { return clock_ ? clock_() : 0; }

    // Writes one event to the sink and hands it to every observer. Any code may call it,
    // observers included; an observer added or removed meanwhile counts from the next event.
    void emit(const std::string& ev, const TraceFields& fields = {});

    // Sees every event emitted (the runner's expectations, tests). Returns an id for removal.
    using Observer = std::function<void(const std::string& ev, const TraceFields& fields)>;
    int addObserver(Observer observer);
    // Unknown ids are ignored, so removing twice is harmless.
    void removeObserver(int id);

    // Contributes fields to the "dump" event; providers run in the order added.
    using DumpProvider = std::function<void(TraceFields& fields)>;
    int addDumpProvider(DumpProvider provider);
    // Unknown ids are ignored.
    void removeDumpProvider(int id);
    // Collects every provider's fields and emits "dump"; returns the line, also when no sink
    // is set (the runner prints it).
    std::string dump();

    // Formats one event line (no trailing newline) as the sink receives it.
    static std::string formatLine(double t, unsigned long long frame, const std::string& ev,
                                  const TraceFields& fields);
    // A value as the line shows it, strings unquoted: what expectations compare against.
    // Doubles keep six significant digits; NaN and infinities read "null".
    static std::string formatValue(const TraceValue& value);
    // A JSON string literal, quotes included; bytes that are not UTF-8 become U+FFFD.
    static std::string quote(const std::string& text);
    // Length of the well-formed UTF-8 sequence at text[i], or 0 when the bytes there are not one.
    static size_t utf8SequenceLength(const std::string& text, size_t i);

private:
    Trace() = default;
    std::function<void(const std::string&)> sink_;
    std::function<unsigned long long()> clock_;
    std::vector<std::pair<int, Observer>> observers_;
    std::vector<std::pair<int, DumpProvider>> dumpProviders_;
    int nextId_ = 1;
};

}  // namespace eng
