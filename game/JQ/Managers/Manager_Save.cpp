/*
 * Keeps one player record in memory, lets callers read and change it, and moves it to and from the
 * key-value store as encrypted JSON. Construction ends in LoadData, which decrypts and parses the
 * stored text or sets up a new player; either way TopUp then adds the entries the record lacks.
 * Task progress and task claims are written at once, before their signal fires, while currency,
 * library and seven-day changes stay in memory until a save is requested. An empty EncryptionKey
 * blocks both reading and writing, and the pair _storedJson and _storedText lets a save of an
 * unchanged record be skipped.
 */
#include "JQ/Managers/Manager_Save.h"

#include <algorithm>
#include <optional>

#include "JQ/Constants/Const.h"
#include "JQ/Constants/GameSettings.h"
#include "JQ/Expansion/Expansion_AES.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Manager_Time.h"
#include "JQ/Managers/Save/SaveSerializer.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/DateTime.h"

namespace JQ {
namespace {

constexpr const char* Tag = "[JQ-Save] ";

// Characters, not bytes: what a reader of the line expects of a length.
size_t CharacterCount(std::string_view text) {
    size_t n = 0;
    // UTF-8 continuation bytes have the bit form 10xxxxxx and are left out, so a two-byte letter
    // such as C3 A9 counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Adds without wrapping: a balance stops at the ends of its range.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum can overflow only when both operands have the same sign, so the sign of b tells which
    // end was passed: INT64_MAX + 1 gives INT64_MAX, INT64_MIN - 1 gives INT64_MIN.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

// Decides which unlock requirement applies to a monster, both when missing cards are topped up and
// when a claim is looked for.
bool IsBoss(const std::string& id) {
    return std::find(Const::Boss_Keys.begin(), Const::Boss_Keys.end(), id) != Const::Boss_Keys.end();
}

}  // namespace

// ---- construction and loading ----

void Manager_Save::PrepareKey() {
    try {
        Expansion::PrepareKey(GameSettings::EncryptionKey());
    } catch (const std::exception&) {
        // Reported by the manager when it is built.
    }
}

Manager_Save::Manager_Save(Manager_Data* dataMg, Manager_Signal* signalMg)
    : _signalMg(signalMg), _dataMg(dataMg) {
    try {
        EncryptionKey = GameSettings::EncryptionKey();
        // Without the salt a good save would decrypt to noise and look damaged: refuse the
        // store altogether, the same way as without the password.
        (void)GameSettings::DefaultSalt();
    } catch (const std::exception& e) {
        // Without the password or the salt nothing stored can be read or written; the stored
        // save is left exactly as it is.
        engine::Log::Error(std::string(Tag) + e.what());
        // The password may already have been assigned when the salt check throws, so it is cleared
        // here; the load and the write both test this one field.
        EncryptionKey.clear();
    }
    // Runs even without a key: the game then plays on a new record held in memory, and writes are
    // refused.
    Construct();
}

// Takes the password as given and does not read the build settings for it or check the salt.
Manager_Save::Manager_Save(Manager_Data* dataMg, Manager_Signal* signalMg, std::string encryptionKey)
    : EncryptionKey(std::move(encryptionKey)), _signalMg(signalMg), _dataMg(dataMg) {
    Construct();
}

// Shared end of both constructors; EncryptionKey must be set before it, because the load at its
// end depends on it.
void Manager_Save::Construct() {
    _saveDelay = 1.0f;
    Save = JQ::Save{};
    if (_signalMg) _signalMg->Subscribe<Signal_AppBackground>(this, &Manager_Save::OnAppBackground);
    LoadData();
}

Manager_Save::~Manager_Save() {
    // Makes a waiting SaveLaterAsync end without touching this object. The delayed save is
    // dropped, not written early, so changes that must last need SaveData(true) before
    // destruction.
    if (_saveCts) _saveCts->Cancel();
    if (_signalMg) _signalMg->Unsubscribe<Signal_AppBackground>(this, &Manager_Save::OnAppBackground);
}

engine::IKeyValueStore& Manager_Save::Store() {
    return engine::KeyValueStore::Current();
}

void Manager_Save::LoadData() {
    std::string text;
    try {
        text = Store().GetString(SAVE_KEY);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(Tag) + e.what());
    }
    if (text.empty()) {
        InitData(true);
        return;
    }
    // Must come before decryption: without a key a good save would fail to decrypt and be copied
    // aside as a damaged one.
    if (EncryptionKey.empty()) {
        engine::Log::Error(std::string(Tag) +
                           "No save password or salt is set; the stored save is left untouched");
        InitData(true);
        return;
    }
    // Covers the top-up as well as the decoding, so an exception from either ends in
    // StartOverKeeping.
    try {
        DeserializeData(text);
        InitData(false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(Tag) + e.what());
        StartOverKeeping(text);
    } catch (...) {
        engine::Log::Error(std::string(Tag) + "The stored save could not be read");
        StartOverKeeping(text);
    }
}

void Manager_Save::StartOverKeeping(const std::string& text) {
    // Copied before the new player is set up, because the next successful save replaces the text
    // under SAVE_KEY.
    KeepCorruptCopy(text);
    InitData(true);
    // The stored text itself is never logged.
    engine::Log::Error("Error loading player state data.length=" + std::to_string(CharacterCount(text)) +
                       " json=");
}

std::string Manager_Save::KeepCorruptCopy(const std::string& text) {
    try {
        auto& store = Store();
        const std::string base = CORRUPT_KEY_PREFIX + Manager_Time::Now().ToString("yyyyMMddHHmmss");
        std::string key = base;
        // The time stamp has a resolution of one second, so a taken key gets a suffix: base, then
        // base_1, then base_2. An earlier copy is not overwritten.
        for (int n = 1; store.HasKey(key); ++n) key = base + "_" + std::to_string(n);
        store.SetString(key, text);
        if (store.Save())
            engine::Log::Warning(std::string(Tag) + "The unreadable save was kept under " + key);
        else
            engine::Log::Error(std::string(Tag) + "The unreadable save is held under " + key +
                               " but is not written yet; the next save writes it");
        // Also returned when the commit failed, since the store still holds the copy; an exception
        // is what gives an empty key.
        return key;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(Tag) + e.what());
        return {};
    }
}

void Manager_Save::DeserializeData(const std::string& data) {
    std::string json = Expansion::Decrypt(data, EncryptionKey);
    // Parsed into a temporary: the live record changes only when the whole text reads.
    JQ::Save read = SaveSerializer::FromJson(json);
    // Done on the temporary too, so the live record does not hold a negative balance from the
    // store even briefly.
    DropDamagedBalances(read);
    Save = std::move(read);
    // This is the text as decrypted, not the record serialised again. The next save is therefore
    // skipped only if serialising the record gives exactly this text; a top-up that changes the
    // text leads to a write.
    _storedJson = std::move(json);
    _storedText = data;
}

void Manager_Save::DropDamagedBalances(JQ::Save& save) {
    // No operation makes a balance negative: one that is can only be damage. It counts as 0
    // and the rest of the record stays.
    for (auto& [type, amount] : save.Currencies) {
        // A balance of 0 is valid and passes; -5 is logged and becomes 0.
        if (amount >= 0) continue;
        engine::Log::Error(std::string(Tag) + "Stored balance of " + std::string(engine::EnumName(type)) +
                           " is negative; it counts as 0");
        amount = 0;
    }
}

// SaveData uses the unindented form, and _storedJson is compared with that form.
std::string Manager_Save::GetData(bool indented) const {
    return SaveSerializer::ToJson(Save, indented);
}

int Manager_Save::CommonValue(const char* id) const {
    // Settings read as 0 without a data manager; OfflineEnergy, for one, then stops at its check
    // of the step length.
    return _dataMg ? _dataMg->GetCommonValue(id) : 0;
}

int Manager_Save::ReachedTotalLevel() const {
    // GetToalLevel is static, so the frontier's total level is available without a data manager.
    return Manager_Data::GetToalLevel(Save.LastChapterIndex, Save.LastLevelIndex);
}

int Manager_Save::MainTaskCount() const {
    const SpecData* data = _dataMg ? _dataMg->Data() : nullptr;
    // With no data the count is 0, which makes MainTaskAt return null and makes the main-task
    // methods return before they use _dataMg for an index of 0 or more.
    return data ? static_cast<int>(data->MainTaskMessages.size()) : 0;
}

const MainTaskMessage* Manager_Save::MainTaskAt(int index) const {
    // An index equal to the count is normal: it is where MainTaskIndex stands once the last task
    // is done.
    if (index < 0 || index >= MainTaskCount()) return nullptr;
    return &_dataMg->Data()->MainTaskMessages[static_cast<size_t>(index)];
}

MainTaskSaveData Manager_Save::NewMainTaskRecord(int index) const {
    // The index must be one for which MainTaskAt gives a task, as the pointer is used without a
    // test; both callers check first.
    const MainTaskMessage* task = MainTaskAt(index);
    // A level task starts from the progress already made: with a total level of 12 and a target of
    // 10 it is reached as soon as it begins. Other types start at 0.
    return {task->Id, task->Type == MainTaskType::LevelCompleted ? ReachedTotalLevel() : 0};
}

// ---- new player and top-ups ----

void Manager_Save::InitData(bool isFirst) {
    // A configuration fault must not stop the game from starting: what was set up stays.
    if (isFirst) {
        // Set-up and top-up have separate handlers, so a failure in the first does not keep the
        // second from filling in units and levels.
        try {
            NewPlayer();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(Tag) + "New player set-up stopped: " + e.what());
        }
        try {
            TopUp();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(Tag) + "Save top-up stopped: " + e.what());
        }
        return;
    }
    // Not guarded here: an exception goes up to LoadData, which handles it like an unreadable
    // save.
    TopUp();
}

void Manager_Save::NewPlayer() {
    Save.MusicOn = true;
    Save.SoundOn = true;
    // The same two roles that TopUp creates as unlocked, so the selection matches the starting
    // units.
    Save.SelectedRoleIds = {Const::Role_Keys[0], Const::Role_Keys[1]};
    const engine::DateTime now = Manager_Time::Now();
    const engine::DateTime today = now.Date();
    Save.EnergyRefreshTime = now;
    // Energy starts at the cap, so the OfflineEnergy call at the end of the top-up that follows
    // finds nothing to add to a new record.
    AddCurrency(CurrencyType::Energy, CommonValue("MaxEnergy"), true);
    Save.EnergyAdCount = 0;
    Save.GoldAdCount = 0;
    // This is 05:00 of the current day even when play starts earlier, so at 03:00 it lies two
    // hours ahead. The daily reset time below is midnight.
    Save.LastAdCountResetTime = today.AddHours(5);
    Save.LastDailyResetTime = today;
    ResetDailyTask();
    // A missing task is reported only at index 0; a higher index can simply mean that the list was
    // finished.
    if (MainTaskAt(Save.MainTaskIndex)) {
        Save.MainTaskSaveData = NewMainTaskRecord(Save.MainTaskIndex);
    } else if (Save.MainTaskIndex == 0) {
        engine::Log::Error(std::string(Tag) + "No main tasks are configured");
    }
    Save.SevenDayFirstTime = today;
    Save.ClaimDays = std::vector<bool>(7, false);
    Save.ClaimDaysDouble = std::vector<bool>(7, false);
}

// Runs for new and loaded records alike and adds only what is missing, so running it again does
// not duplicate entries.
void Manager_Save::TopUp() {
    if (!Save.CannonSaveData) Save.CannonSaveData = RoleSaveData{"canon", false, 1, ""};
    if (!Save.BombSaveData) Save.BombSaveData = RoleSaveData{"bomb", false, 1, ""};

    auto hasLibraryEntry = [this](const std::string& id) { return GetLibrarySaveData(id) != nullptr; };
    for (size_t i = 0; i < Const::Role_Keys.size(); ++i) {
        const std::string& id = Const::Role_Keys[i];
        // The first two roles begin unlocked, and their library entries begin in state 1, which
        // HasLirbaryClaim reports as claimable; later roles begin locked in state 0.
        const bool starter = i < 2;
        if (RoleSaveData* role = GetRoleSaveData(id))
            CheckAndFixMissingFragments(*role);
        else
            Save.RoleSaveDatas.push_back({id, starter, 1, ""});
        if (!hasLibraryEntry(id)) Save.LibraySaveDatas.push_back({id, starter ? 1 : 0, 0});
    }
    for (const std::string& id : Const::Monster_Keys) {
        if (MonsterSaveData* monster = GetMonsterSaveData(id))
            CheckAndFixMissingFragments(*monster);
        else
            Save.MonsterSaveDatas.push_back({id, false, 1});
        if (!hasLibraryEntry(id)) Save.LibraySaveDatas.push_back({id, 0, 0});
    }

    const SpecData* data = _dataMg ? _dataMg->Data() : nullptr;
    // The list is filled from the data only while it is empty. A level absent from a filled list
    // gets its entry from GetLevelSaveData when it is looked up.
    if (Save.LevelSaveDatas.empty() && data)
        for (const LevelData& level : data->LevelDatas)
            Save.LevelSaveDatas.push_back({level.Chapter, level.Level, 0});

    // Records from builds that had not set these up yet.
    if (!Save.ClaimDays) Save.ClaimDays = std::vector<bool>(7, false);
    if (!Save.ClaimDaysDouble) Save.ClaimDaysDouble = std::vector<bool>(7, false);
    // Grows the list but does not shrink it, and existing claims keep their place: flags true,
    // false with four point steps become true, false, false, false.
    if (data && data->DailyTask && Save.DailyTaskPointClaimed.size() < data->DailyTask->Points.size())
        Save.DailyTaskPointClaimed.resize(data->DailyTask->Points.size(), false);

    OfflineEnergy();
}

void Manager_Save::OfflineEnergy() {
    const int64_t max = CommonValue("MaxEnergy");
    const int64_t stepSeconds = CommonValue("OneLifeRestorationDuration");
    // The step length is a divisor below, so 0 must not get past this check.
    if (stepSeconds <= 0) {
        engine::Log::Error(std::string(Tag) +
                           "OneLifeRestorationDuration must be above 0; no energy regenerated");
        return;
    }
    const int64_t balance = std::max<int64_t>(0, GetCurrency(CurrencyType::Energy));
    // At or above the cap the refresh time is left alone; UseCurrency sets it to the current time
    // when energy is spent, so time spent full earns nothing later.
    if (balance >= max) return;
    const int64_t step = stepSeconds * engine::TimeSpan::TicksPerSecond;
    const int64_t elapsed = (Manager_Time::Now() - Save.EnergyRefreshTime).Ticks();
    // Also stops a negative elapsed time, as after the clock was set back.
    if (elapsed < step) return;
    // One point per whole step, up to the cap; the rest of the time carries over.
    const int64_t points = std::min(elapsed / step, max - balance);
    // Moves the time by the steps paid for, not to the present. With a 300 s step, a cap of 30, a
    // balance of 20 and 1000 s elapsed, 3 points are added and the time moves 900 s, leaving 100
    // s. At a balance of 29 it is 1 point and 300 s.
    Save.EnergyRefreshTime = Save.EnergyRefreshTime.AddTicks(points * step);
    AddCurrency(CurrencyType::Energy, points, true);
}

// Makes up for missing cards of a locked role once progress shows they were due: the frontier has
// reached the role's unlock level and the frontier level holds more than two stars.
void Manager_Save::CheckAndFixMissingFragments(RoleSaveData& role) {
    if (role.isUnLocked || !_dataMg) return;
    CurrencyType card = GetRoleType(role.Id);
    if (card == CurrencyType::None) return;
    if (ReachedTotalLevel() < _dataMg->GetSoilderUnlockLevel(card)) return;
    // The look-up adds an entry with 0 stars when the frontier level has none, and the method then
    // returns here.
    if (GetLevelSaveData(Save.LastChapterIndex, Save.LastLevelIndex).Star <= 2) return;
    const int64_t need = CommonValue("RoleUnLockCount");
    const int64_t have = GetCurrency(card);
    // Adds the difference, so with 4 cards of 10 needed it adds 6 and a repeated call adds
    // nothing. No refresh signal is fired.
    if (have < need) AddCurrency(card, need - have, false);
}

// Follows the same steps as the role form, but takes the monster's unlock level and a card
// requirement that differs for bosses.
void Manager_Save::CheckAndFixMissingFragments(MonsterSaveData& monster) {
    if (monster.isUnLocked || !_dataMg) return;
    CurrencyType card = GetRoleType(monster.Id);
    if (card == CurrencyType::None) return;
    if (ReachedTotalLevel() < _dataMg->GetMonsterUnlockLevel(card)) return;
    if (GetLevelSaveData(Save.LastChapterIndex, Save.LastLevelIndex).Star <= 2) return;
    const int64_t need = CommonValue(IsBoss(monster.Id) ? "BossUnLockCount" : "MonsterUnLockCount");
    const int64_t have = GetCurrency(card);
    if (have < need) AddCurrency(card, need - have, false);
}

// ---- saving ----

void Manager_Save::SaveData(bool onMainThread) {
    if (!onMainThread) {
        // A pending save serialises the record when it runs, so one is enough.
        if (_saveLater) return;
        // Stays set until the delay ends, so further delayed requests join this save rather than
        // pushing it back.
        _saveLater = true;
        // The earlier delay is already over, as _saveLater was false; the new source gives the
        // destructor something to cancel for the new one.
        if (_saveCts) _saveCts->Cancel();
        _saveCts = std::make_unique<engine::CancellationTokenSource>();
        // Nobody awaits this task, so SaveLaterAsync handles the failures of its delay itself.
        SaveLaterAsync(_saveCts->Token()).Forget();
        return;
    }
    // A pending delayed save is not cancelled by an immediate one; it still runs later and is
    // skipped there if the record and the stored text are unchanged.
    try {
        std::string json = GetData(false);
        if (json.empty()) return;
        // The decrypted record would end up in the log: only when a developer asks for it.
        if (engine::Settings::GetBool(LogSaveJsonSetting)) engine::Log::Info("[JQ-Save] \\n" + json);
        SaveState_PlayerInternal(json);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(Tag) + e.what());
    }
}

engine::Task<void> Manager_Save::SaveLaterAsync(engine::CancellationToken token) {
    try {
        co_await engine::Delay(_saveDelay, engine::TimeKind::Scaled, token);
    } catch (const engine::OperationCanceledError&) {
        co_return;  // the manager may be gone: touch nothing
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(Tag) + e.what());
        // Without this reset a failed delay would block later delayed saves, since they return
        // while the flag is set.
        _saveLater = false;
        co_return;
    }
    // Cleared before writing, so a delayed request made from here on starts a new wait.
    _saveLater = false;
    SaveData(true);
}

bool Manager_Save::SaveState_PlayerInternal(const std::string& data) {
    if (EncryptionKey.empty()) {
        engine::Log::Error(std::string(Tag) + "No save password or salt is set; progress is not written");
        return false;
    }
    auto& store = Store();
    // Equal plain text is not enough: the store must also still hold the text last seen there, or
    // a value removed or replaced since would not be written back.
    if (data == _storedJson && !_storedText.empty()) {
        std::optional<std::string> held = store.TryGetString(SAVE_KEY);
        if (held && *held == _storedText) return true;  // already stored as it is
    }
    std::string text = Expansion::Encrypt(data, EncryptionKey);
    store.SetString(SAVE_KEY, text);
    // The remembered pair changes after the commit has succeeded, so it describes what was really
    // written.
    if (store.Save()) {
        _storedJson = data;
        _storedText = std::move(text);
        return true;
    }
    // The store now holds the new text uncommitted, so the old pair no longer describes it.
    // Clearing both keeps the next save from being skipped and makes it commit again.
    _storedJson.clear();
    _storedText.clear();
    // The store keeps the change pending; the next save tries again.
    engine::Log::Error(std::string(Tag) + "The save could not be written yet");
    return false;
}

void Manager_Save::DeleteData() {}

void Manager_Save::InQuit() {
    // Written at once, because a delayed save could still be waiting when the game ends.
    SaveData(true);
}

void Manager_Save::OnAppBackground(const Signal_AppBackground& signal) {
    if (signal.value) SaveData(true);
}

template <class T>
void Manager_Save::Fire(T signal) {
    // Without a signal manager the signal is dropped, while the change to the record stands.
    if (_signalMg) _signalMg->Fire<T>(std::move(signal));
}

// ---- currencies ----

int64_t Manager_Save::GetCurrency(CurrencyType type) {
    // The index access can create an entry for a currency not held yet, which is why this look-up
    // is not const.
    return Save.Currencies[type];
}

void Manager_Save::AddCurrency(CurrencyType type, int64_t amount, bool isRefresh) {
    // An existing balance is added to and can signal a refresh; a first entry is set directly and
    // fires none.
    if (int64_t* balance = Save.Currencies.Find(type)) {
        *balance = SaturatingAdd(*balance, amount);
        if (isRefresh) Fire(Signal_RefreshCurrency(type));
    } else {
        Save.Currencies[type] = amount;
    }
}

bool Manager_Save::UseCurrency(CurrencyType currencyType, int64_t amount) {
    int64_t& balance = Save.Currencies[currencyType];
    // A refusal leaves the balance and the refresh time alone and fires no signal: 6 from 5 fails,
    // 5 from 5 leaves 0. Callers must check the result before handing anything out.
    if (balance < amount) return false;
    balance -= amount;
    // Spending restarts the regeneration period.
    if (currencyType == CurrencyType::Energy) Save.EnergyRefreshTime = Manager_Time::Now();
    Fire(Signal_RefreshCurrency(currencyType));
    return true;
}

// ---- unit cards ----

CurrencyType Manager_Save::GetRoleType(const std::string& roleId) const {
    // Cards are held as ordinary currencies, so the id is turned into a currency name and parsed;
    // None means the id has no card.
    const std::string name = Const::CurrencyNameOf(roleId);
    if (auto type = engine::EnumParse<CurrencyType>(name)) return *type;
    engine::Log::Warning("Invalid CurrencyType: " + engine::Log::Outside(name, 40));
    return CurrencyType::None;
}

int64_t Manager_Save::GetRoleCount(const std::string& roleId) {
    CurrencyType type = GetRoleType(roleId);
    // None is answered here so that an unknown id does not create a balance entry.
    return type == CurrencyType::None ? 0 : GetCurrency(type);
}

bool Manager_Save::UseRoleCount(const std::string& roleId, int64_t end) {
    CurrencyType type = GetRoleType(roleId);
    // The value `end` is the number of cards to spend; an unknown id gives false before any
    // balance is touched.
    return type != CurrencyType::None && UseCurrency(type, end);
}

// ---- unit, pet and star records ----

RoleSaveData* Manager_Save::GetRoleSaveData(const std::string& roleId) {
    for (auto& r : Save.RoleSaveDatas)
        if (r.Id == roleId) return &r;
    return nullptr;
}

RoleSaveData* Manager_Save::GetRoleSaveData_ByMonster(const std::string& petId) {
    // Searches from the pet to its role; if several roles name the same pet, the first in the list
    // is returned.
    for (auto& r : Save.RoleSaveDatas)
        if (r.PetId == petId) return &r;
    return nullptr;
}

void Manager_Save::RoleSaveData_AddPet(const std::string& roleId, const std::string& petId) {
    // Replaces the pet the role had and ignores an unknown role. Other roles are not checked for
    // the same pet.
    if (RoleSaveData* r = GetRoleSaveData(roleId)) r->PetId = petId;
}

bool Manager_Save::RoleSaveData_ReducePet(const std::string& roleId) {
    RoleSaveData* r = GetRoleSaveData(roleId);
    // False tells the caller that no pet was taken off, so nothing has to be given back.
    if (!r || r->PetId.empty()) return false;
    r->PetId.clear();
    return true;
}

MonsterSaveData* Manager_Save::GetMonsterSaveData(const std::string& monsterId) {
    for (auto& m : Save.MonsterSaveDatas)
        if (m.Id == monsterId) return &m;
    return nullptr;
}

LevelSaveData& Manager_Save::GetLevelSaveData(int chapter, int level) {
    for (auto& l : Save.LevelSaveDatas)
        if (l.Chapter == chapter && l.Level == level) return l;
    // An unknown level is added with 0 stars, so even a read can grow the list and invalidate
    // references from earlier calls.
    Save.LevelSaveDatas.push_back({chapter, level, 0});
    return Save.LevelSaveDatas.back();
}

// ---- claim checks ----

bool Manager_Save::HasWheelClaim() const {
    // True at counts 0, 1 and 2, false from 3.
    return Save.WheelCount < 3;
}

bool Manager_Save::HasDailyTask() const {
    const SpecData* data = _dataMg ? _dataMg->Data() : nullptr;
    for (const auto& record : Save.DailyTaskSaveDatas) {
        if (record.isCompleted) continue;
        const DailyTaskMessage* task = _dataMg ? _dataMg->GetDailyTaskMessage(record.Id) : nullptr;
        // A task is claimable between reaching its target and being marked completed; a record
        // whose task is no longer in the data is passed over.
        if (task && record.Value >= task->Value) return true;
    }
    if (!data || !data->DailyTask) return false;
    const auto& points = data->DailyTask->Points;
    for (size_t i = 0; i < points.size(); ++i) {
        // A flag the record lacks counts as not claimed.
        const bool claimed = i < Save.DailyTaskPointClaimed.size() && Save.DailyTaskPointClaimed[i];
        if (!claimed && Save.DailyTaskPoint >= points[i]) return true;
    }
    return false;
}

bool Manager_Save::HasSevenDayClaim() const {
    if (!Save.ClaimDays || Save.NewDay < 0) return false;
    const auto& days = *Save.ClaimDays;
    // A day past the end of the list offers no claim: with seven flags, indices 0 to 6 can answer
    // true.
    return static_cast<size_t>(Save.NewDay) < days.size() && !days[static_cast<size_t>(Save.NewDay)];
}

bool Manager_Save::HasLirbaryClaim() const {
    // State 1 is a claim by itself; state 2 needs enough kills, and other states offer none.
    for (const auto& e : Save.LibraySaveDatas)
        if (e.unLockedIndex == 1 || (e.unLockedIndex == 2 && e.killCount >= Const::LibraryKillCount))
            return true;
    return false;
}

bool Manager_Save::HasTrainClaim() {
    const int64_t need = CommonValue("RoleUnLockCount");
    // Index loop: the card look-ups may add balance entries, never roles.
    for (size_t i = 0; i < Save.RoleSaveDatas.size(); ++i) {
        const RoleSaveData& r = Save.RoleSaveDatas[i];
        // The first role is left out whatever its record says, as are roles already unlocked.
        if (r.Id == Const::Role_Keys[0] || r.isUnLocked) continue;
        if (GetRoleCount(r.Id) >= need) return true;
    }
    return false;
}

bool Manager_Save::HasPetClaim() {
    for (size_t i = 0; i < Save.MonsterSaveDatas.size(); ++i) {
        const MonsterSaveData& m = Save.MonsterSaveDatas[i];
        if (m.isUnLocked) continue;
        const int64_t need = CommonValue(IsBoss(m.Id) ? "BossUnLockCount" : "MonsterUnLockCount");
        // One monster with enough cards is sufficient, so the search stops at the first.
        if (GetRoleCount(m.Id) >= need) return true;
    }
    return false;
}

// ---- daily tasks ----

void Manager_Save::ResetDailyTask() {
    Save.DailyTaskPoint = 0;
    Save.DailyTaskPointClaimed.clear();
    Save.DailyTaskSaveDatas.clear();
    const SpecData* data = _dataMg ? _dataMg->Data() : nullptr;
    // Without task data the lists stay empty, which the claim check reads as nothing to claim.
    if (!data || !data->DailyTask) return;
    Save.DailyTaskPointClaimed.assign(data->DailyTask->Points.size(), false);
    // A login task starts at 1, counting the present login; the others start at 0.
    for (const DailyTaskMessage& task : data->DailyTask->TaskMessages)
        Save.DailyTaskSaveDatas.push_back({task.Id, task.Type == DailyTaskType::Login ? 1 : 0, false});
}

DailyTaskSaveData* Manager_Save::GetDailyTaskSaveData(const std::string& id) {
    for (auto& r : Save.DailyTaskSaveDatas)
        if (r.Id == id) return &r;
    return nullptr;
}

void Manager_Save::SetDailyTask(const DailyTaskMessage& taskMessage) {
    DailyTaskSaveData* record = GetDailyTaskSaveData(taskMessage.Id);
    // Progress stops at the target: with a target of 3, a value of 2 becomes 3, and the next call
    // neither writes nor signals.
    if (!record || record->Value >= taskMessage.Value) return;
    record->Value += 1;
    SaveData(true);
    Fire(Signal_DailyTaskRefresh());
}

void Manager_Save::DailyTaskCompleted(const DailyTaskMessage& taskMessage) {
    DailyTaskSaveData* record = GetDailyTaskSaveData(taskMessage.Id);
    // The completed flag lets the points be added once; a repeated claim returns here.
    if (!record || record->Value < taskMessage.Value || record->isCompleted) return;
    record->isCompleted = true;
    Save.DailyTaskPoint += taskMessage.Point;
    SaveData(true);
    Fire(Signal_DailyTaskRefresh());
}

// ---- main tasks ----

void Manager_Save::SetMainTask(MainTaskType taskType) {
    if (Save.MainTaskIndex >= MainTaskCount() || !Save.MainTaskSaveData) return;
    std::optional<MainTaskMessage> task = _dataMg->GetMainTaskMessage(Save.MainTaskSaveData->Id);
    if (!task || task->Type != taskType || Save.MainTaskSaveData->Value >= task->Value) return;
    // Level progress is set to the frontier's total, not raised by one, so replaying an old level
    // does not advance it.
    if (taskType == MainTaskType::LevelCompleted)
        Save.MainTaskSaveData->Value = ReachedTotalLevel();
    else
        Save.MainTaskSaveData->Value += 1;
    SaveData(true);
    Fire(Signal_MainTaskRefresh());
}

void Manager_Save::MainTaskCompleted(const MainTaskMessage& taskMessage) {
    if (Save.MainTaskIndex >= MainTaskCount() || !Save.MainTaskSaveData) return;
    // The id must match the current record, so a second call with the same message does nothing
    // once the next task has taken its place.
    if (Save.MainTaskSaveData->Value < taskMessage.Value || Save.MainTaskSaveData->Id != taskMessage.Id)
        return;
    Save.MainTaskIndex += 1;
    // After the last task the finished record stays.
    if (MainTaskAt(Save.MainTaskIndex)) Save.MainTaskSaveData = NewMainTaskRecord(Save.MainTaskIndex);
    SaveData(true);
    Fire(Signal_MainTaskRefresh());
}

// ---- seven-day ----

void Manager_Save::SetFlag(std::optional<std::vector<bool>>& flags, int day) {
    // A missing list starts empty. A day outside the list appends one true flag instead of being
    // written at its own index.
    if (!flags) flags.emplace();
    if (day >= 0 && static_cast<size_t>(day) < flags->size())
        (*flags)[static_cast<size_t>(day)] = true;
    else
        flags->push_back(true);
}

void Manager_Save::SetSevenDay(int day) {
    // Changes the flag in memory; the caller has to request the save.
    SetFlag(Save.ClaimDays, day);
}

void Manager_Save::SetSevenDayDouble(int day) {
    SetFlag(Save.ClaimDaysDouble, day);
}

// ---- library ----

LibraySaveData* Manager_Save::GetLibrarySaveData(const std::string& id) {
    for (auto& e : Save.LibraySaveDatas)
        if (e.Id == id) return &e;
    return nullptr;
}

void Manager_Save::SetLibraySaveData_MonsterUnlock(const std::string& id) {
    LibraySaveData* e = GetLibrarySaveData(id);
    // Moves an entry from 0 to 1 and no other way, so meeting the monster again cannot bring back
    // a claim already taken.
    if (!e || e->unLockedIndex != 0) return;
    e->unLockedIndex = 1;
    Fire(Signal_LirbaryRefresh());
}

void Manager_Save::SetLibraySaveData_Unlock(const std::string& id, int index) {
    LibraySaveData* e = GetLibrarySaveData(id);
    // Accepted from states 0 and 1; an entry at 2 or above keeps its state and fires no signal.
    if (!e || e->unLockedIndex > 1) return;
    e->unLockedIndex = index;
    Fire(Signal_LirbaryRefresh());
}

void Manager_Save::AddLibraySaveData_Kill(const std::string& id) {
    LibraySaveData* e = GetLibrarySaveData(id);
    // Kills count once the state is above 1; earlier ones are not kept.
    if (!e || e->unLockedIndex <= 1) return;
    e->killCount += 1;
    Fire(Signal_LirbaryRefresh());
}

void Manager_Save::ClearLibraySaveData_Kill(const std::string& id) {
    LibraySaveData* e = GetLibrarySaveData(id);
    if (!e || e->unLockedIndex <= 1) return;
    // Takes off the kills for one claim and keeps the surplus, so three kills above
    // LibraryKillCount leave 3; the result does not fall below 0.
    e->killCount = std::max(0, e->killCount - Const::LibraryKillCount);
    Fire(Signal_LirbaryRefresh());
}

}  // namespace JQ
