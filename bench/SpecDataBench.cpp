#include <benchmark/benchmark.h>

#include <string>

#include "JQ/Managers/Manager_Data.h"
#include "JQ/SpecData/SpecDataJson.h"

namespace {

std::string ShippedText() {
    auto text = JQ::Manager_Data::ReadTextFile(std::string(CASTLE_ASSETS_DIR) + "/data/SpecData.json");
    return text ? *text : std::string();
}

// Start-up cost of the configuration: parse, index and validate the shipped document.
void BM_ManagerDataLoad(benchmark::State& state) {
    const std::string text = ShippedText();
    if (text.empty()) state.SkipWithError("assets/data/SpecData.json not found");
    for (auto _ : state) {
        JQ::Manager_Data data{std::optional<std::string>(text)};
        benchmark::DoNotOptimize(data.Data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ManagerDataLoad)->Unit(benchmark::kMillisecond);

// The parse alone, to see where the time goes.
void BM_SpecDataParse(benchmark::State& state) {
    const std::string text = ShippedText();
    for (auto _ : state) benchmark::DoNotOptimize(JQ::ParseSpecData(text));
}
BENCHMARK(BM_SpecDataParse)->Unit(benchmark::kMillisecond);

}  // namespace
