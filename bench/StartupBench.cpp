// Start-up against its floor: a cold start on an existing save, paired in each iteration with
// one derivation of the save's key, so both see the same load on the machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "CastleRun.h"
#include "JQ/Constants/GameSettings.h"
#include "JQ/Expansion/Expansion_AES.h"
#include "engine/core/Settings.h"
#include "engine/crypto/Pbkdf2.h"

namespace {
namespace fs = std::filesystem;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Time: `castle --headless --frames 1 --data-dir D` on a folder that holds a save. Counters:
// cold_ms, kdf_ms (PBKDF2 of the save's password, in this process) and ratio = cold / kdf,
// each the mean over the iterations' pairs.
void BM_ColdStartVersusKeyDerivation(benchmark::State& state) {
    engine::Settings::Reset();
    engine::Settings::LoadDefault();
    const std::string password = JQ::GameSettings::EncryptionKey();
    const engine::Bytes salt = JQ::Expansion::GetSaltBytes({});
    engine::Settings::Reset();

    const fs::path dir = bench::MakeTempDir();
    const std::vector<std::string> args{"--headless", "--frames", "1", "--data-dir", dir.string()};
    if (bench::RunCastle(args) != 0) state.SkipWithError("the first run, which makes the save, failed");
    double cold = 0, kdf = 0, ratio = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (bench::RunCastle(args) != 0) state.SkipWithError("run failed");
        double c = Seconds(start);
        start = std::chrono::steady_clock::now();
        auto key = engine::Pbkdf2::DeriveSha256(password, salt, JQ::Expansion::ITERATIONS,
                                                JQ::Expansion::KEY_SIZE / 8);
        double k = Seconds(start);
        benchmark::DoNotOptimize(key.data());
        state.SetIterationTime(c);
        cold += c;
        kdf += k;
        ratio += c / k;
    }
    fs::remove_all(dir);
    const auto n = static_cast<double>(state.iterations());
    state.counters["cold_ms"] = 1000 * cold / n;
    state.counters["kdf_ms"] = 1000 * kdf / n;
    state.counters["ratio"] = ratio / n;
}
BENCHMARK(BM_ColdStartVersusKeyDerivation)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
