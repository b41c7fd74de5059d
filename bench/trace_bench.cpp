#include <benchmark/benchmark.h>

#include "engine/Trace.h"

namespace {

// A stage dump as the runner writes it: the widest line of a trace.
const eng::TraceFields kDumpFields = {
    {"scene", "Stage1_1Scene"},
    {"x", 1234.5},
    {"y", 96.0},
    {"vx", 7.0},
    {"vy", -3.25},
    {"air", true},
    {"dead", false},
    {"control", true},
    {"onfoot", 1LL},
    {"iq", 120LL},
    {"props", 14LL},
};

void BM_FormatDumpLine(benchmark::State& state) {
    unsigned long long frame = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::Trace::formatLine(frame / 60.0, frame, "dump", kDumpFields));
        ++frame;
    }
}
BENCHMARK(BM_FormatDumpLine);

// What every sfx call in the game pays when no trace is written.
void BM_EmitWhileOff(benchmark::State& state) {
    for (auto _ : state) eng::Trace::getInstance().emit("sfx", {{"name", "Jump.mp3"}});
}
BENCHMARK(BM_EmitWhileOff);

void BM_EmitToSinkAndObserver(benchmark::State& state) {
    eng::Trace& trace = eng::Trace::getInstance();
    size_t bytes = 0;
    size_t events = 0;
    trace.setSink([&](const std::string& line) { bytes += line.size(); });
    const int id = trace.addObserver([&](const std::string&, const eng::TraceFields&) { ++events; });
    for (auto _ : state) trace.emit("sfx", {{"name", "Jump.mp3"}});
    trace.removeObserver(id);
    trace.setSink(nullptr);
    benchmark::DoNotOptimize(bytes + events);
}
BENCHMARK(BM_EmitToSinkAndObserver);

}  // namespace
