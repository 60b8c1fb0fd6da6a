// The UI hub's clocks, which run every frame of the whole game: energy countdown text, the
// advert and daily boundaries and the idle report, with two counters listening.
#include <benchmark/benchmark.h>

#include <memory>

#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryKeyValueStore.h"

namespace {

// Calls the hub's Update directly instead of stepping the runtime, so the timing holds that one
// method plus the clock's advance. The clock is manual: it moves by 1/60 s per iteration, so 60
// iterations make one second on it however long they really took.
void BM_HubClocksFrame(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::Settings::Reset();
    engine::Settings::LoadDefault();
    auto clock = std::make_shared<engine::ManualClock>(engine::UnixEpochTicks +
                                                       1'800'000'000LL * engine::TicksPerSecond);
    engine::Clock::Set(clock);
    engine::KeyValueStore::Set(std::make_shared<engine::MemoryKeyValueStore>());
    {
        // The managers live in this block so that they are destroyed while the store, clock and
        // settings set up above are still in place.
        JQ::Manager_Signal bus;
        JQ::Manager_Data data(
            JQ::Manager_Data::ReadTextFile(engine::Application::AssetsDir() + "/data/SpecData.json"));
        JQ::Manager_Save save(&data, &bus);
        save.Save.Currencies[JQ::CurrencyType::Energy] = 3;  // below the cap: the countdown runs
        save.Save.IsIdleLocked = true;
        save.Save.LastLevelIndex = 20;
        JQ::Managers::Add(&bus);
        JQ::Managers::Add(&data);
        JQ::Managers::Add(&save);
        int texts = 0;
        // Both listener keys are built on the address of texts, so the names are what tells them
        // apart.
        bus.Subscribe<JQ::Signal_EnergyTime>(engine::ListenerKey::Named(&texts, "1"),
                                             [&](const JQ::Signal_EnergyTime&) { ++texts; });
        bus.Subscribe<JQ::Signal_IdleRefresh>(engine::ListenerKey::Named(&texts, "2"),
                                              [&](const JQ::Signal_IdleRefresh&) { ++texts; });
        engine::Runtime rt;
        auto* ui = rt.CreateObject("Manager_UI")->AddComponent<JQ::Manager_UI>();
        JQ::Managers::Add(ui);
        ui->InAwake();
        for (auto _ : state) {
            clock->AdvanceSeconds(1.0 / 60.0);
            ui->Update();
        }
        benchmark::DoNotOptimize(texts);
        // The registry was given the addresses of locals, so it is emptied before they go out of
        // scope.
        JQ::Managers::RemoveAll();
    }
    // These settings are process-wide, so they are put back for whichever benchmark runs next.
    engine::KeyValueStore::Reset();
    engine::Clock::Reset();
    engine::Settings::Reset();
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_HubClocksFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
