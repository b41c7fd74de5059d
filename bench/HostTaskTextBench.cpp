// Cost of building a task text around an outside JSON value, up to the largest text the host
// may hand over.

#include <benchmark/benchmark.h>

#include <string>

#include "app/JsonReader.h"
#include "app/JsonWriter.h"

namespace {

// Stops adding 25-byte objects near the asked size; the closing 0 follows the last comma and keeps
// the array valid. 1024 gives 40 objects and 1003 bytes, 16 just [0].
std::string bannerConfig(size_t bytes) {
    std::string config = "[";
    while (config.size() + 24 < bytes) config += "{\"id\": \"unit-7\", \"w\": 2},";
    return config + "0]";
}

// The config is made once; the timed loop builds both writers anew, since the finished param
// members go into the task.
void BM_BannerTaskText(benchmark::State& state) {
    std::string config = bannerConfig(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        JsonWriter param;
        param.addValue("BannerAD_Config", config);
        JsonWriter task(JsonWriter::Braces::Padded);
        task.addString("group", "ad").addString("func", "initBannerAd");
        task.addObject("param", param.getMembers());
        benchmark::DoNotOptimize(task.toString());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_BannerTaskText)->Arg(16)->Arg(1024)->Arg(64 * 1024);

// Only the lookup is timed, for a member that is not the first.
void BM_ReadFuncMember(benchmark::State& state) {
    std::string task = R"({ "group": "ad", "func": "showInterstitialAd", "param": {} })";
    for (auto _ : state) benchmark::DoNotOptimize(JsonReader::readStringMember(task, "func"));
}
BENCHMARK(BM_ReadFuncMember);

}  // namespace
