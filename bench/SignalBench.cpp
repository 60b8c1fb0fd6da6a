/*
 * Times one Fire on a signal bus with ten member-function handlers, so the reported time covers
 * all ten calls.
 */
#include <benchmark/benchmark.h>

#include "JQ/Constants/Signals.h"
#include "JQ/Managers/Manager_Signal.h"

namespace {

struct Counter {
    int64_t hits = 0;
    void OnCurrency(const JQ::Signal_RefreshCurrency&) { ++hits; }
};

// Fire with 10 plain handlers subscribed.
void BM_Fire10PlainHandlers(benchmark::State& state) {
    JQ::Manager_Signal bus;
    Counter counters[10];
    for (auto& c : counters) bus.Subscribe<JQ::Signal_RefreshCurrency>(&c, &Counter::OnCurrency);
    for (auto _ : state) bus.Fire(JQ::Signal_RefreshCurrency(JQ::CurrencyType::Gold));
    // Using a counter after the loop keeps the optimiser from treating its increments as dead.
    benchmark::DoNotOptimize(counters[9].hits);
}
BENCHMARK(BM_Fire10PlainHandlers);

}  // namespace
