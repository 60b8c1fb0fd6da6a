/*
 * Times the save path in its separate stages: encrypting a save-sized JSON text, decrypting it,
 * and committing it to the SQLite store. The benchmarks share one text builder and one password,
 * and put a salt in the global settings before their first Encrypt, then reset the settings at the
 * end so nothing carries over to the next benchmark.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "JQ/Expansion/Expansion_AES.h"
#include "engine/core/Settings.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* Password = "BenchPassword123";

// A save-like JSON text of about 20 KB.
std::string SaveJson() {
    nlohmann::ordered_json j;
    j["Version"] = "1.0.0";
    j["MusicOn"] = true;
    j["LevelSaveDatas"] = nlohmann::ordered_json::array();
    // The size is measured on the full dump before each entry, so the loop stops at the first text
    // of 20,480 bytes or more. Entry 22 is chapter 1, level 23; entry 23 starts chapter 2 at level
    // 1.
    for (int i = 0; std::string(j.dump()).size() < 20 * 1024; ++i)
        j["LevelSaveDatas"].push_back({{"Chapter", i / 23 + 1}, {"Level", i % 23 + 1}, {"Star", i % 4}});
    return j.dump();
}

void BM_EncryptBase64_20KB_CachedKey(benchmark::State& state) {
    engine::Settings::Set("DEFAULT_SALT", "BenchSlt");
    const std::string json = SaveJson();
    benchmark::DoNotOptimize(JQ::Expansion::Encrypt(json, Password));  // derive once
    for (auto _ : state) benchmark::DoNotOptimize(JQ::Expansion::Encrypt(json, Password));
    // Throughput counts the plain JSON bytes, not the longer Base64 result.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(json.size()));
    engine::Settings::Reset();
}
BENCHMARK(BM_EncryptBase64_20KB_CachedKey)->Unit(benchmark::kMicrosecond);

void BM_DecryptBase64_20KB_CachedKey(benchmark::State& state) {
    engine::Settings::Set("DEFAULT_SALT", "BenchSlt");
    const std::string stored = JQ::Expansion::Encrypt(SaveJson(), Password);
    for (auto _ : state) benchmark::DoNotOptimize(JQ::Expansion::Decrypt(stored, Password));
    engine::Settings::Reset();
}
BENCHMARK(BM_DecryptBase64_20KB_CachedKey)->Unit(benchmark::kMicrosecond);

// One save as the game does it: the stored text under "SaveData", then a durable commit.
void BM_StoreSetStringSave_20KB(benchmark::State& state) {
    // mkdtemp writes the chosen name over the X's, so the template has to be a writable string.
    std::string tmpl = (fs::temp_directory_path() / "castle-bench-XXXXXX").string();
    fs::path dir = ::mkdtemp(tmpl.data());
    engine::Settings::Set("DEFAULT_SALT", "BenchSlt");
    // Every real save differs (fresh IV); SQLite skips writing a value equal to the stored one.
    const std::string json = SaveJson();
    std::vector<std::string> stored;
    // Encrypted ahead of the loop so that only the store is timed.
    for (int i = 0; i < 8; ++i) stored.push_back(JQ::Expansion::Encrypt(json, Password));
    {
        // The inner block closes the store before remove_all deletes the folder holding its
        // database.
        engine::SqliteKeyValueStore store((dir / "prefs.sqlite3").string());
        size_t i = 0;
        for (auto _ : state) {
            store.SetString("SaveData", stored[i++ % stored.size()]);
            if (!store.Save()) state.SkipWithError("save failed");
        }
    }
    engine::Settings::Reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreSetStringSave_20KB)->Unit(benchmark::kMicrosecond);

}  // namespace
