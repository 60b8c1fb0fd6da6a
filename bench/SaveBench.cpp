// The player's save as the game does it, and the cold start of the real executable.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CastleRun.h"
#include "JQ/Constants/GameSettings.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace {
namespace fs = std::filesystem;

using bench::MakeTempDir;
using bench::RunCastle;

// Serialise the live record, encrypt it with the cached key, write it and commit, on the
// shipped configuration and a player part way through.
void BM_FullSave(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::Settings::Reset();
    engine::Settings::LoadDefault();
    const fs::path dir = MakeTempDir();
    {
        engine::KeyValueStore::Set(
            std::make_shared<engine::SqliteKeyValueStore>((dir / "prefs.sqlite3").string()));
        JQ::Manager_Data data(
            JQ::Manager_Data::ReadTextFile(engine::Application::AssetsDir() + "/data/SpecData.json"));
        JQ::Manager_Save save(&data, nullptr);
        for (auto& level : save.Save.LevelSaveDatas) level.Star = level.Level % 4;
        save.Save.LastChapterIndex = 3;
        save.SaveData(true);  // derives the key once
        int64_t gold = 0;
        for (auto _ : state) {
            save.Save.Currencies[JQ::CurrencyType::Gold] = ++gold;
            save.SaveData(true);
        }
        state.counters["json_bytes"] = static_cast<double>(save.GetData(false).size());
        engine::KeyValueStore::Reset();
    }
    fs::remove_all(dir);
    engine::Settings::Reset();
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// `castle --headless --frames 1` on a folder that holds a save: start, one key derivation to
// read it, one frame, the quit save, exit.
void BM_ColdStartHeadlessOneFrame(benchmark::State& state) {
    const fs::path dir = MakeTempDir();
    const std::vector<std::string> args{"--headless", "--frames", "1", "--data-dir", dir.string()};
    if (RunCastle(args) != 0) state.SkipWithError("first run failed");
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        int status = RunCastle(args);
        auto end = std::chrono::steady_clock::now();
        if (status != 0) state.SkipWithError("run failed");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_ColdStartHeadlessOneFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
