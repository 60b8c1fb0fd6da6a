/*
 * Times the text helpers: the short number form, composite formatting with mixed argument types,
 * and an ISO 8601 date written and parsed back.
 */
#include <benchmark/benchmark.h>

#include "JQ/Expansion/Expansion_Format.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"

// The short number form runs for every currency label each time it changes.
static void BM_FormatNumber(benchmark::State& s) {
    int64_t n = 1005;
    for (auto _ : s) {
        benchmark::DoNotOptimize(JQ::Expansion::FormatNumber(n));
        // Varies the input so that one value's length doesn't decide the result: 1005 is followed
        // by 8035, then 57245. The modulus keeps n small enough that n * 7 can't overflow.
        n = n * 7 % 9'999'999'967 + 1000;
    }
}
BENCHMARK(BM_FormatNumber);

static void BM_CompositeFormat(benchmark::State& s) {
    engine::TimeSpan span = engine::TimeSpan::FromSeconds(125);
    for (auto _ : s)
        benchmark::DoNotOptimize(engine::Format("{0} / {1:D2} {2:mm\\:ss} {3:0.##}", 42, 7, span, 1.005));
}
BENCHMARK(BM_CompositeFormat);

static void BM_IsoRoundTrip(benchmark::State& s) {
    // The last argument is the UTC offset in ticks, here eight hours.
    engine::DateTime t(engine::DateTime(2026, 12, 30, 5, 40, 8).Ticks() + 1'234'567,
                       engine::DateTimeKind::Local, 8 * engine::TimeSpan::TicksPerHour);
    for (auto _ : s) {
        engine::DateTime back;
        benchmark::DoNotOptimize(engine::DateTime::TryParseIso8601(t.ToIso8601(), back));
    }
}
BENCHMARK(BM_IsoRoundTrip);
