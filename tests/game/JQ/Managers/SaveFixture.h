/*
 * Gives save manager tests a fixed environment: a manual clock, an in-memory store, a test
 * password and salt, and a small configuration, installed globally for each test and removed
 * afterwards. A test may first change spec or place a record in the store, then calls MakeSave(),
 * whose new manager loads what the store holds. StoreRecord() and StoredJson() go straight to the
 * store with the same password, so tests can work with plain JSON. Signals sent over the bus end
 * up in SignalLog.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "JQ/Constants/GameSettings.h"
#include "JQ/Expansion/Expansion_AES.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/SpecData/SpecDataJson.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/text/DateTime.h"
#include "game/JQ/SpecData/SpecFixture.h"

namespace JQ::testing {

constexpr const char* TestPassword = "Test1234Pass5678";
constexpr const char* TestSalt = "TestSalt";
// Local time is two hours ahead of UTC; "now" is 2026-03-14 09:26:53.5 local.
constexpr int64_t TestOffsetTicks = 2 * 3600 * engine::TicksPerSecond;

inline int64_t TestUtcTicks() {
    return engine::DateTime(2026, 3, 14, 7, 26, 53, 500).Ticks();
}

inline void SetCommon(SpecData& d, const std::string& id, int value) {
    // An id that is not in the list changes nothing and raises no error, so a misspelt one leaves
    // the value of the base configuration in place.
    for (auto& c : d.CommonDatas)
        if (c.Id == id) c.ValueInt = value;
}

// One chapter, the numbers the save logic reads, two daily chests and a small task list.
inline SpecData MakeSaveSpec() {
    SpecData d = MakeValidSpec(1);
    SetCommon(d, "MaxEnergy", 30);
    SetCommon(d, "OneLifeRestorationDuration", 300);
    SetCommon(d, "RoleUnLockCount", 10);
    SetCommon(d, "MonsterUnLockCount", 10);
    SetCommon(d, "BossUnLockCount", 20);
    SetCommon(d, "DailyTaskUnlock", 4);
    // Two entries share the Battle type, with 3 and 1, so that tests can see one kind of event
    // concern more than one task.
    d.DailyTask = DailyTask{{20, 40},
                            {DailyTaskMessage{"D_Login", DailyTaskType::Login, 1, 20},
                             DailyTaskMessage{"D_Battle3", DailyTaskType::Battle, 3, 20},
                             DailyTaskMessage{"D_Battle1", DailyTaskType::Battle, 1, 10},
                             DailyTaskMessage{"D_Kill", DailyTaskType::KillEnermy, 2, 10}}};
    d.MainTaskMessages.clear();
    d.MainTaskMessages.push_back({"M1", MainTaskType::LevelCompleted, 5});
    d.MainTaskMessages.push_back({"M2", MainTaskType::KillEnermy, 2});
    d.MainTaskMessages.push_back({"M3", MainTaskType::UnlockSoilder, 1});
    // Giant cards first come at total level 3, Goblin cards at 4, Boss1 cards at 5.
    d.SoilderRewardDatas = {SoilderRewardData{}, SoilderRewardData{},
                            SoilderRewardData{{RewardData{CurrencyType::Giant, 1}}}};
    // Here the level stands in each entry. In the list above it follows from the position: the
    // third entry is level 3, hence the two empty ones before it.
    d.MonsterRewardDatas = {MonsterRewardData{4, {RewardData{CurrencyType::Goblin, 1}}},
                            MonsterRewardData{5, {RewardData{CurrencyType::Boss1, 1}}}};
    return d;
}

// Counts what the save manager announces.
struct SignalLog {
    // Keeps the order and any repeats, where the other signals are only counted.
    std::vector<CurrencyType> currencies;
    int dailyTaskRefresh = 0;
    int mainTaskRefresh = 0;
    int libraryRefresh = 0;

    // The listeners hold this object's address, both in their keys and in the callbacks, so it
    // must not be moved or destroyed while the bus can still send.
    void Attach(Manager_Signal& bus) {
        bus.Subscribe<Signal_RefreshCurrency>(
            engine::ListenerKey::Named(this, "1"),
            [this](const Signal_RefreshCurrency& s) { currencies.push_back(s.value); });
        bus.Subscribe<Signal_DailyTaskRefresh>(
            engine::ListenerKey::Named(this, "2"),
            [this](const Signal_DailyTaskRefresh&) { ++dailyTaskRefresh; });
        bus.Subscribe<Signal_MainTaskRefresh>(engine::ListenerKey::Named(this, "3"),
                                              [this](const Signal_MainTaskRefresh&) { ++mainTaskRefresh; });
        bus.Subscribe<Signal_LirbaryRefresh>(engine::ListenerKey::Named(this, "4"),
                                             [this](const Signal_LirbaryRefresh&) { ++libraryRefresh; });
    }
    // Resets the contents but keeps the object at its address, so the subscriptions go on working.
    void Clear() { *this = SignalLog{}; }
};

class SaveTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        Managers::RemoveAll();
        engine::Settings::Set(GameSettings::EncryptionKeyName, TestPassword);
        engine::Settings::Set(GameSettings::DefaultSaltName, TestSalt);
        clock = std::make_shared<engine::ManualClock>(TestUtcTicks(), TestOffsetTicks);
        engine::Clock::Set(clock);
        store = std::make_shared<engine::MemoryKeyValueStore>();
        engine::KeyValueStore::Set(store);
        spec = MakeSaveSpec();
        signals.Attach(*bus);
    }
    void TearDown() override {
        // The manager was given plain pointers to data and bus, so it has to go before them.
        save.reset();
        data.reset();
        bus.reset();
        Managers::RemoveAll();
        engine::KeyValueStore::Reset();
        engine::Clock::Reset();
        engine::Settings::Reset();
    }

    // Builds the configuration from `spec` (once) and a save manager over the store.
    Manager_Save& MakeSave() {
        // The configuration is built on the first call only; changing spec after that has no
        // effect on the test.
        if (!data) data = std::make_unique<Manager_Data>(WriteSpecData(spec));
        // Destroys the old manager before the new one loads, so two never work on the store at
        // once. References returned by earlier calls are invalid from here on.
        save.reset();
        save = std::make_unique<Manager_Save>(data.get(), bus.get(), TestPassword);
        return *save;
    }
    // Stores a record as the game would.
    void StoreRecord(const std::string& json) {
        // A manager that already exists does not see this record; call it before MakeSave().
        store->SetString(Manager_Save::SAVE_KEY, Expansion::Encrypt(json, TestPassword));
    }
    std::string StoredJson() const {
        return Expansion::Decrypt(store->GetString(Manager_Save::SAVE_KEY), TestPassword);
    }
    std::vector<std::string> CorruptKeys() const {
        std::vector<std::string> keys;
        // rfind with position 0 looks only at the start of the key, so this is a test for the
        // prefix.
        for (const auto& [k, v] : store->Entries())
            if (k.rfind(Manager_Save::CORRUPT_KEY_PREFIX, 0) == 0) keys.push_back(k);
        return keys;
    }
    engine::DateTime Now() const { return engine::DateTime::Now(); }

    std::shared_ptr<engine::ManualClock> clock;
    std::shared_ptr<engine::MemoryKeyValueStore> store;
    std::unique_ptr<Manager_Signal> bus = std::make_unique<Manager_Signal>();
    SpecData spec;
    std::unique_ptr<Manager_Data> data;
    std::unique_ptr<Manager_Save> save;
    SignalLog signals;
};

}  // namespace JQ::testing
