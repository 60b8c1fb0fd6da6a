/*
 * Checks how the save manager loads, repairs and writes the player's record. Old or damaged saves
 * are mostly made by copying a fresh record, changing the copy and putting its encrypted text in
 * the store, after which a second manager is made to load it. Results are read from the live
 * record, the stored JSON, the collected signals and the captured log. The rules tested are that
 * loading keeps whatever can be kept, a save that cannot be read is never simply lost, and a write
 * happens only when the store does not already hold the record.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Save/SaveSerializer.h"
#include "SaveFixture.h"
#include "engine/scene/Runtime.h"

namespace JQ {
namespace {

using engine::DateTime;
using engine::LogCapture;
using engine::LogLevel;
using testing::SaveTestBase;
using testing::SetCommon;
using testing::TestPassword;

// Points into the source tree, so an update run rewrites the reference file itself.
const std::string GoldenPath =
    std::string(CASTLE_SOURCE_DIR) + "/tests/game/JQ/Managers/golden/new_save.json";

// Cuts line ends at the end of the file, since the update below adds one that the serialized
// record does not have. A file that cannot be opened reads as empty text, which makes the
// comparison fail.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

using ManagerSaveTest = SaveTestBase;

TEST_F(ManagerSaveTest, NewPlayerMatchesTheGoldenRecord) {
    LogCapture log;
    Manager_Save& m = MakeSave();
    const std::string json = m.GetData(false);
    // With the variable set, the reference is rewritten before it is compared, so such a run
    // proves nothing about the record. The stream is a temporary that closes at the end of this
    // statement, which is why the read on the next line sees the full text.
    if (std::getenv("CASTLE_UPDATE_GOLDEN")) std::ofstream(GoldenPath, std::ios::binary) << json << "\n";
    EXPECT_EQ(json, ReadFile(GoldenPath));

    const Save& s = m.Save;
    EXPECT_EQ(s.SelectedRoleIds, (std::vector<std::string>{"villager", "warrior"}));
    // The first two keys are the starters: unlocked, and already met in the library. The other
    // units begin locked and in state 0.
    for (size_t i = 0; i < Const::Role_Keys.size(); ++i) {
        EXPECT_EQ(m.GetRoleSaveData(Const::Role_Keys[i])->isUnLocked, i < 2) << Const::Role_Keys[i];
        EXPECT_EQ(m.GetLibrarySaveData(Const::Role_Keys[i])->unLockedIndex, i < 2 ? 1 : 0);
    }
    // One library entry for each of the 10 soldiers and 9 monsters.
    EXPECT_EQ(s.LibraySaveDatas.size(), 19u);
    EXPECT_EQ(m.GetCurrency(CurrencyType::Energy), 30);
    EXPECT_EQ(s.ClaimDays, std::vector<bool>(7, false));
    EXPECT_EQ(s.LevelSaveDatas.size(), spec.LevelDatas.size());
    EXPECT_TRUE(signals.currencies.empty());  // a fresh balance is made silently
    EXPECT_EQ(store->SaveCount(), 0);         // loading writes nothing
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ManagerSaveTest, SavedPlayerIsLoadedBackUnchanged) {
    Manager_Save& first = MakeSave();
    first.AddCurrency(CurrencyType::Gold, 1200, true);
    first.Save.LastLevelIndex = 4;
    first.GetLevelSaveData(1, 3).Star = 3;
    first.SaveData(true);
    EXPECT_EQ(store->SaveCount(), 1);
    // A copy by value, so the comparison does not depend on the first manager once the second is
    // made.
    const Save before = first.Save;

    Manager_Save& second = MakeSave();
    EXPECT_EQ(second.Save, before);
    EXPECT_EQ(StoredJson(), second.GetData(false));
}

// Loading an older record fills in what it lacks with defaults and leaves the values the player
// has reached, such as levels 5 and 4 here, untouched.
TEST_F(ManagerSaveTest, OldSaveGainsMissingBombAndPaladinAndItsOtherRecordsStay) {
    Manager_Save& fresh = MakeSave();
    Save old = fresh.Save;
    old.BombSaveData.reset();
    // The unit is removed from both the role and the library lists, because each has to be
    // completed separately on load.
    std::erase_if(old.RoleSaveDatas, [](const RoleSaveData& r) { return r.Id == "paladin"; });
    std::erase_if(old.LibraySaveDatas, [](const LibraySaveData& r) { return r.Id == "paladin"; });
    old.RoleSaveDatas[1].Level = 5;
    old.CannonSaveData->Level = 4;
    // An older build: no seven-day flags yet and only one daily chest.
    old.ClaimDays.reset();
    old.ClaimDaysDouble.reset();
    old.DailyTaskPointClaimed = {true};
    StoreRecord(SaveSerializer::ToJson(old));

    Manager_Save& m = MakeSave();
    ASSERT_TRUE(m.Save.BombSaveData);
    EXPECT_EQ(*m.Save.BombSaveData, (RoleSaveData{"bomb", false, 1, ""}));
    EXPECT_EQ(m.Save.CannonSaveData->Level, 4);
    ASSERT_NE(m.GetRoleSaveData("paladin"), nullptr);
    EXPECT_EQ(*m.GetRoleSaveData("paladin"), (RoleSaveData{"paladin", false, 1, ""}));
    // The missing unit is added at the end, so positions of stored units do not shift.
    EXPECT_EQ(m.Save.RoleSaveDatas.back().Id, "paladin");
    EXPECT_EQ(*m.GetLibrarySaveData("paladin"), (LibraySaveData{"paladin", 0, 0}));
    EXPECT_EQ(m.GetRoleSaveData("warrior")->Level, 5);
    EXPECT_EQ(m.Save.ClaimDays, std::vector<bool>(7, false));
    EXPECT_EQ(m.Save.ClaimDaysDouble, std::vector<bool>(7, false));
    // The list grows from one flag to one per chest. The claimed flag keeps its place, otherwise
    // that chest could be collected again.
    EXPECT_EQ(m.Save.DailyTaskPointClaimed, (std::vector<bool>{true, false}));
}

// One load after time away. The last field says how far the refresh time must move, which shows
// how much of the elapsed time was used up.
struct EnergyCase {
    int64_t balance;
    int64_t elapsedSeconds;
    int64_t expectedBalance;
    int64_t expectedAdvanceSeconds;
};

// The refresh time moves by 300 s per credited point and not to the present. From 5 points, 1000 s
// give 3 points and a move of 900 s; 100000 s give only the 25 points up to 30, a move of 7500 s.
TEST_F(ManagerSaveTest, OfflineEnergyCreditsWholeStepsUpToTheCap) {
    const std::vector<EnergyCase> cases{
        {5, 1000, 8, 900},      // 3 whole steps of 300 s; 100 s carry over
        {5, 100000, 30, 7500},  // stops at the cap
        {29, 299, 29, 0},       // not a whole step yet
        {30, 5000, 30, 0},      // already full
        {40, 5000, 40, 0},      // above the cap stays
    };
    for (const auto& c : cases) {
        Manager_Save& fresh = MakeSave();
        Save old = fresh.Save;
        old.Currencies[CurrencyType::Energy] = c.balance;
        const DateTime refresh = DateTime::Now().AddSeconds(static_cast<double>(-c.elapsedSeconds));
        old.EnergyRefreshTime = refresh;
        StoreRecord(SaveSerializer::ToJson(old));
        // Making the first manager may have fired signals; only those of the second load are to be
        // counted.
        signals.Clear();

        Manager_Save& m = MakeSave();
        EXPECT_EQ(m.GetCurrency(CurrencyType::Energy), c.expectedBalance)
            << c.balance << "/" << c.elapsedSeconds;
        // Compared in ticks, so a shift of less than a second would also be noticed.
        EXPECT_EQ((m.Save.EnergyRefreshTime - refresh).Ticks(),
                  c.expectedAdvanceSeconds * engine::TicksPerSecond);
        // One credit of all the points, one refresh.
        EXPECT_EQ(signals.currencies.size(), c.expectedBalance > c.balance ? 1u : 0u);
    }
}

TEST_F(ManagerSaveTest, NegativeStoredBalancesAreDamageCountedAsZeroAndTheRestStays) {
    // The smallest 64-bit value has no positive counterpart, so arithmetic on it overflows easily.
    // At the other end, -1 shows that even a slight negative counts as 0: 1000 s then give 3
    // energy, where starting from -1 would give 2.
    for (int64_t bad : {std::numeric_limits<int64_t>::min(), int64_t{-1'000'000'000'000'000}, int64_t{-1}}) {
        SCOPED_TRACE(bad);
        Manager_Save& fresh = MakeSave();
        Save old = fresh.Save;
        old.Currencies[CurrencyType::Energy] = bad;
        old.Currencies[CurrencyType::Gold] = bad;
        old.Currencies[CurrencyType::Warrior] = 7;
        old.WheelCount = 2;
        old.EnergyRefreshTime = DateTime::Now().AddSeconds(-1000);
        StoreRecord(SaveSerializer::ToJson(old));
        LogCapture log;
        Manager_Save& m = MakeSave();
        EXPECT_EQ(m.GetCurrency(CurrencyType::Gold), 0);
        EXPECT_EQ(m.GetCurrency(CurrencyType::Energy), 3);  // from 0, three whole steps of 300 s
        EXPECT_EQ(m.GetCurrency(CurrencyType::Warrior), 7);
        EXPECT_EQ(m.Save.WheelCount, 2);
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Stored balance of Gold is negative"));
        // The record itself was readable, so no copy is set aside.
        EXPECT_TRUE(CorruptKeys().empty());  // a good save with a bad value is not a lost save
    }
}

// Signed overflow is undefined in C++, so the sum has to be limited before it is formed. The
// maximum less 5, plus 100, stays at the maximum; the minimum plus 1, less 10, stays at the
// minimum.
TEST_F(ManagerSaveTest, BalancesSaturateInsteadOfWrapping) {
    Manager_Save& m = MakeSave();
    const int64_t top = std::numeric_limits<int64_t>::max();
    m.Save.Currencies[CurrencyType::Gold] = top - 5;
    m.AddCurrency(CurrencyType::Gold, 100, true);
    EXPECT_EQ(m.GetCurrency(CurrencyType::Gold), top);
    m.AddCurrency(CurrencyType::Gold, top, true);
    EXPECT_EQ(m.GetCurrency(CurrencyType::Gold), top);
    m.Save.Currencies[CurrencyType::Warrior] = std::numeric_limits<int64_t>::min() + 1;
    m.AddCurrency(CurrencyType::Warrior, -10, false);
    EXPECT_EQ(m.GetCurrency(CurrencyType::Warrior), std::numeric_limits<int64_t>::min());
}

TEST_F(ManagerSaveTest, TheLoadErrorGivesTheStoredLengthInCharacters) {
    // The literal is split because a, b and c are hex digits too and would otherwise be read as
    // part of the escape before them.
    store->SetString(Manager_Save::SAVE_KEY,
                     "\xc3\xa9\xe2\x82\xac"
                     "abc");  // "é€abc": 8 bytes, 5 characters
    LogCapture log;
    MakeSave();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error loading player state data.length=5 json="));
}

// One stored unit with its cards before and after loading. The id may name a soldier or a monster.
struct RepairCase {
    const char* name;
    std::string id;
    bool unlocked;
    int lastLevel;  // frontier, chapter 1
    int star;       // on the frontier level
    int64_t cards;
    int64_t expected;
};

// A top-up needs a locked unit, its award level reached and three stars there. It raises the cards
// to what the unlock costs, 10 or 20 for a boss, and does not add to them: 4 becomes 10, while 12
// stays 12.
TEST_F(ManagerSaveTest, CardRepairTopsUpLockedUnitsWhoseCardsAreDue) {
    // Giant cards come at total level 3, Goblin at 4, Boss1 at 5.
    const std::vector<RepairCase> cases{
        {"due soldier", "giant", false, 3, 3, 4, 10},     {"two stars", "giant", false, 3, 2, 4, 4},
        {"below its level", "giant", false, 2, 3, 4, 4},  {"unlocked", "giant", true, 3, 3, 4, 4},
        {"enough already", "giant", false, 3, 3, 12, 12}, {"never awarded", "archer", false, 10, 3, 1, 1},
        {"due monster", "Goblin", false, 4, 3, 0, 10},    {"due boss", "Boss1", false, 5, 3, 3, 20},
    };
    for (const auto& c : cases) {
        Manager_Save& fresh = MakeSave();
        Save old = fresh.Save;
        old.LastLevelIndex = c.lastLevel;
        for (auto& l : old.LevelSaveDatas)
            if (l.Level == c.lastLevel) l.Star = c.star;
        // Soldiers and monsters are kept in separate lists. Both are searched, and the list that
        // lacks the id is left as it was.
        for (auto& r : old.RoleSaveDatas)
            if (r.Id == c.id) r.isUnLocked = c.unlocked;
        for (auto& r : old.MonsterSaveDatas)
            if (r.Id == c.id) r.isUnLocked = c.unlocked;
        old.Currencies[*engine::EnumParse<CurrencyType>(Const::CurrencyNameOf(c.id))] = c.cards;
        StoreRecord(SaveSerializer::ToJson(old));
        signals.Clear();

        Manager_Save& m = MakeSave();
        EXPECT_EQ(m.GetRoleCount(c.id), c.expected) << c.name;
        // The repair is silent, unlike the energy credit on load.
        EXPECT_TRUE(signals.currencies.empty()) << c.name;
    }
}

// Whatever makes the text unreadable, from broken Base64 to a field of the wrong type, the outcome
// is the same: the text is copied to a key of its own, a new player starts and the log gives only
// the length.
TEST_F(ManagerSaveTest, UnreadableSaveIsKeptAsideAndANewPlayerStarts) {
    // The content is a valid record with music off, so only the password is wrong, and the later
    // check that music is on proves the record was not used.
    const std::string wrongPassword = Expansion::Encrypt(R"({"MusicOn":false})", "AnotherPassword1");
    const std::vector<std::pair<const char*, std::string>> cases{
        {"15 bytes", "AAECAwQFBgcICQoLDA0O"},
        {"not Base64", "%%% not base64 %%%"},
        {"wrong password", wrongPassword},
        {"not JSON", Expansion::Encrypt("secret words", TestPassword)},
        {"JSON null", Expansion::Encrypt("null", TestPassword)},
        {"empty record", Expansion::Encrypt("{}", TestPassword)},
        {"empty text", Expansion::Encrypt("", TestPassword)},
        {"wrong kind", Expansion::Encrypt(R"({"WheelCount":"secret words"})", TestPassword)},
    };
    for (const auto& [name, stored] : cases) {
        // Also removes the copy kept by the previous case. The clock stands still, so that copy
        // would hold the same key and push this one to a suffixed name.
        store->DeleteAll();
        store->SetString(Manager_Save::SAVE_KEY, stored);
        LogCapture log;
        Manager_Save& m = MakeSave();

        EXPECT_EQ(m.Save.SelectedRoleIds, (std::vector<std::string>{"villager", "warrior"})) << name;
        EXPECT_TRUE(m.Save.MusicOn) << name;
        EXPECT_EQ(m.GetCurrency(CurrencyType::Energy), 30) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Error loading player state data.length=" +
                                                      std::to_string(stored.size()) + " json="))
            << name;
        EXPECT_EQ(log.Count(LogLevel::Error), 2) << name;  // the failure, then the summary
        for (const auto& e : log.Entries()) {
            // Neither the stored text nor anything decrypted from it may appear in the log. The
            // word "secret" is planted in two of the cases to catch the latter.
            EXPECT_EQ(e.message.find(stored), std::string::npos) << name;
            EXPECT_EQ(e.message.find("secret"), std::string::npos) << name << ": " << e.message;
        }
        ASSERT_EQ(CorruptKeys(), std::vector<std::string>{"SaveData_Corrupt_20260314092653"}) << name;
        EXPECT_EQ(store->GetString("SaveData_Corrupt_20260314092653"), stored) << name;
        // Checked before any later save, so the write must come from loading itself. If the game
        // stopped now, the copy would already be kept.
        EXPECT_GE(store->SaveCount(), 1) << name;  // the copy is committed at once

        // Later saves replace "SaveData" only.
        m.SaveData(true);
        m.SaveData(true);
        EXPECT_EQ(store->GetString("SaveData_Corrupt_20260314092653"), stored) << name;
        EXPECT_EQ(StoredJson(), m.GetData(false)) << name;
    }
}

// Reading builds a complete record first and replaces the live one only on success.
TEST_F(ManagerSaveTest, FailedReadLeavesTheLiveRecordAlone) {
    Manager_Save& m = MakeSave();
    m.Save.WheelCount = 2;
    const Save before = m.Save;
    // The valid music field stands before the faulty count. Reading straight into the live record
    // would have switched music off before the exception, and the comparison below would show it.
    EXPECT_THROW(m.DeserializeData(Expansion::Encrypt(R"({"MusicOn":false,"WheelCount":"x"})", TestPassword)),
                 SaveSerializer::FormatError);
    EXPECT_EQ(m.Save, before);
    m.DeserializeData(Expansion::Encrypt(R"({"MusicOn":false})", TestPassword));
    EXPECT_FALSE(m.Save.MusicOn);
    // A successful read replaces the whole record and does not merge: the count missing from the
    // text goes back to 0 and does not stay 2.
    EXPECT_EQ(m.Save.WheelCount, 0);
}

// The key is built from the time to the second, so a clash adds a number. Without it, the second
// damaged save would overwrite the first copy.
TEST_F(ManagerSaveTest, SecondUnreadableSaveInTheSameSecondGetsItsOwnKey) {
    LogCapture log;
    store->SetString(Manager_Save::SAVE_KEY, "first damage");
    MakeSave();
    store->SetString(Manager_Save::SAVE_KEY, "second damage");
    MakeSave();
    EXPECT_EQ(CorruptKeys(), (std::vector<std::string>{"SaveData_Corrupt_20260314092653",
                                                       "SaveData_Corrupt_20260314092653_1"}));
    EXPECT_EQ(store->GetString("SaveData_Corrupt_20260314092653"), "first damage");
    EXPECT_EQ(store->GetString("SaveData_Corrupt_20260314092653_1"), "second damage");
}

TEST_F(ManagerSaveTest, SaveRecordIsLoggedOnlyWhenTheDebugSettingAsks) {
    Manager_Save& m = MakeSave();
    {
        LogCapture log;
        m.SaveData(true);
        // The escaped backslash means that the log line holds a backslash and an n as two
        // characters, not a line break.
        EXPECT_FALSE(log.ContainsSubstring(LogLevel::Info, "[JQ-Save] \\n"));
        EXPECT_FALSE(log.ContainsSubstring(LogLevel::Info, "SelectedRoleIds"));
    }
    // Set after the manager was made, so the setting has to be looked up when saving. The record
    // is also unchanged since the last save, which shows that logging does not depend on a write
    // taking place.
    engine::Settings::Set(Manager_Save::LogSaveJsonSetting, true);
    LogCapture log;
    m.SaveData(true);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[JQ-Save] \\n" + m.GetData(false)));
}

TEST_F(ManagerSaveTest, BackgroundAndQuitSaveAtOnce) {
    Manager_Save& m = MakeSave();
    // Only the signal with true asks for a save; this one must write nothing.
    bus->Fire(Signal_AppBackground(false));
    EXPECT_EQ(store->SaveCount(), 0);
    m.AddCurrency(CurrencyType::Gold, 5, true);
    bus->Fire(Signal_AppBackground(true));
    EXPECT_EQ(store->SaveCount(), 1);
    EXPECT_EQ(StoredJson(), m.GetData(false));
    // A change is needed here, because quitting with the record already stored would write nothing
    // and the count would stay at 1.
    m.AddCurrency(CurrencyType::Gold, 1, true);
    m.InQuit();
    EXPECT_EQ(store->SaveCount(), 2);
    EXPECT_EQ(StoredJson(), m.GetData(false));
}

// The manager decides by comparing with what the store holds now, so remembering its own last save
// would not be enough.
TEST_F(ManagerSaveTest, ASaveOfTheRecordAsStoredWritesNothingUnlessTheStoreChanged) {
    Manager_Save& m = MakeSave();
    m.AddCurrency(CurrencyType::Gold, 5, true);
    m.SaveData(true);
    ASSERT_EQ(store->SaveCount(), 1);
    m.InQuit();  // nothing changed since
    EXPECT_EQ(store->SaveCount(), 1);

    // Loaded back, a quit with no change leaves the file alone too.
    save.reset();
    Manager_Save& again = MakeSave();
    again.InQuit();
    EXPECT_EQ(store->SaveCount(), 1);

    // Whatever else changed the stored text (or removed it), the record is written again.
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed);
        if (removed)
            store->DeleteKey(Manager_Save::SAVE_KEY);
        else
            store->SetString(Manager_Save::SAVE_KEY, "something else");
        // Taken after the store was altered, so the difference of one belongs to the quit alone.
        const int before = store->SaveCount();
        again.InQuit();
        EXPECT_EQ(store->SaveCount(), before + 1);
        EXPECT_EQ(StoredJson(), again.GetData(false));
    }
}

// A failed write must not throw, and must not count as stored. The record is the same in both
// calls, so if it did count, the second save would be skipped as unchanged.
TEST_F(ManagerSaveTest, FailedWriteIsLoggedAndTheNextSaveTriesAgain) {
    Manager_Save& m = MakeSave();
    store->SetFailSaves(true);
    {
        LogCapture log;
        m.SaveData(true);
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "[JQ-Save]"));
    }
    store->SetFailSaves(false);
    m.SaveData(true);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(StoredJson(), m.GetData(false));
}

TEST_F(ManagerSaveTest, DeferredSaveWritesOnceAfterOneSecondOfGameTime) {
    engine::Runtime rt;
    Manager_Save& m = MakeSave();
    m.SaveData(false);
    // A second request while one is pending joins it, which gives one write and not two.
    m.SaveData(false);
    EXPECT_TRUE(m.IsSaveLaterPending());
    // After 30 steps the second is not over yet; the 40 steps further down go past it.
    for (int i = 0; i < 30; ++i) rt.Step();
    EXPECT_EQ(store->SaveCount(), 0);
    m.AddCurrency(CurrencyType::Gold, 7, false);  // made while pending: still written
    for (int i = 0; i < 40; ++i) rt.Step();
    EXPECT_EQ(store->SaveCount(), 1);
    EXPECT_FALSE(m.IsSaveLaterPending());
    EXPECT_NE(StoredJson().find(R"("Gold":7)"), std::string::npos);
    // A manager that goes away with a save pending leaves the loop alone.
    m.SaveData(false);
    // Destroying the manager drops the pending save. The 70 steps that follow pass its due time,
    // and the count of 1 shows that the loop neither saves nor calls into the destroyed manager.
    save.reset();
    for (int i = 0; i < 70; ++i) rt.Step();
    EXPECT_EQ(store->SaveCount(), 1);
}

// Gaps in the configuration may cost features, but a new player must still get both starters, full
// energy and a record that can be saved.
TEST_F(ManagerSaveTest, ConfigurationFaultsDoNotStopStartUp) {
    struct Fault {
        const char* name;
        std::function<void(SpecData&)> apply;
    };
    const std::vector<Fault> faults{
        {"no main tasks", [](SpecData& d) { d.MainTaskMessages.clear(); }},
        {"no daily tasks", [](SpecData& d) { d.DailyTask.reset(); }},
        {"zero regeneration step", [](SpecData& d) { SetCommon(d, "OneLifeRestorationDuration", 0); }},
        {"no levels", [](SpecData& d) { d.LevelDatas.clear(); }},
    };
    for (const auto& f : faults) {
        LogCapture log;
        // Built anew each time so that one fault does not carry over into the next case.
        spec = testing::MakeSaveSpec();
        f.apply(spec);
        // Dropped so that the next manager works from the altered configuration and not from data
        // loaded earlier.
        data.reset();
        Manager_Save& m = MakeSave();
        EXPECT_EQ(m.Save.SelectedRoleIds.size(), 2u) << f.name;
        EXPECT_EQ(m.GetCurrency(CurrencyType::Energy), 30) << f.name;
        EXPECT_EQ(m.Save.RoleSaveDatas.size(), 10u) << f.name;
        m.SaveData(true);
        EXPECT_EQ(StoredJson(), m.GetData(false)) << f.name;
    }
    // No configuration at all.
    LogCapture log;
    // An empty optional stands for a configuration that could not be had at all. The manager is
    // built directly here, with its password passed in.
    data = std::make_unique<Manager_Data>(std::optional<std::string>{});
    save = std::make_unique<Manager_Save>(data.get(), bus.get(), testing::TestPassword);
    EXPECT_EQ(save->Save.SelectedRoleIds.size(), 2u);
    EXPECT_EQ(save->Save.MonsterSaveDatas.size(), 9u);
}

// Without the password or the salt, a good save cannot be decrypted. That must not be mistaken for
// damage, since a new player's record would then replace a save that is readable again once the
// setting is back.
TEST_F(ManagerSaveTest, MissingPasswordOrSaltLeavesTheStoredSaveUntouched) {
    struct Case {
        const char* missing;
        const char* otherName;
        std::string otherValue;
    };
    const Case cases[] = {
        {GameSettings::EncryptionKeyName, GameSettings::DefaultSaltName, testing::TestSalt},
        {GameSettings::DefaultSaltName, GameSettings::EncryptionKeyName, testing::TestPassword},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // Both settings are needed to encrypt the record stored next. They are then wiped and only
        // one is put back, leaving exactly the named one missing.
        engine::Settings::Set(GameSettings::EncryptionKeyName, std::string(testing::TestPassword));
        engine::Settings::Set(GameSettings::DefaultSaltName, std::string(testing::TestSalt));
        StoreRecord(R"({"MusicOn":false})");
        const std::string stored = store->GetString(Manager_Save::SAVE_KEY);
        engine::Settings::Reset();
        engine::Settings::Set(c.otherName, c.otherValue);
        LogCapture log;
        data = std::make_unique<Manager_Data>(WriteSpecData(spec));
        // No password is passed, so the manager has to take it from the settings.
        save = std::make_unique<Manager_Save>(data.get(), bus.get());
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, c.missing));
        EXPECT_FALSE(log.ContainsSubstring(LogLevel::Error, "Error loading player state"));
        // The stored record has music off, so music being on shows that it was not loaded.
        EXPECT_TRUE(save->Save.MusicOn);  // a new player in memory
        // Even an explicit save must leave the stored text alone while a setting is missing.
        save->SaveData(true);
        EXPECT_EQ(store->GetString(Manager_Save::SAVE_KEY), stored);
        EXPECT_TRUE(CorruptKeys().empty());
        // The manager holds a plain pointer to the data object, so it goes before the next round
        // replaces that object.
        save.reset();
    }
    // The settings are shared beyond this test, so both are put back for whatever runs afterwards.
    engine::Settings::Set(GameSettings::EncryptionKeyName, std::string(testing::TestPassword));
    engine::Settings::Set(GameSettings::DefaultSaltName, std::string(testing::TestSalt));
}

}  // namespace
}  // namespace JQ
