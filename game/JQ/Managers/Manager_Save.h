#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "JQ/Constants/GameEnums.h"
#include "JQ/Constants/Signals.h"
#include "JQ/Managers/IManager.h"
#include "JQ/Managers/Save/Save.h"
#include "engine/task/Task.h"

namespace engine {
class IKeyValueStore;
}

namespace JQ {

class Manager_Data;
class Manager_Signal;
struct DailyTaskMessage;
struct MainTaskMessage;

// Owns the one live save record: loads it (or starts a new player) when built, brings it up to
// the current units and tasks, and writes it encrypted to the key-value store.
//
// The player's progress is never thrown away: a stored save that cannot be read is copied to
// "SaveData_Corrupt_<local time>" before a new player starts, and the record is written only
// whole, in one committed store transaction.
class Manager_Save : public engine::Object, public IManager {
public:
    static constexpr const char* SAVE_KEY = "SaveData";
    static constexpr const char* CORRUPT_KEY_PREFIX = "SaveData_Corrupt_";
    // Build setting (JSON flag) that lets every save log its decrypted record. Off by default.
    static constexpr const char* LogSaveJsonSetting = "DebugLogSaveJson";

    // Starts deriving the key of the "EncryptionKey" build setting on a worker thread, so start-up
    // runs beside it; the load waits for it. Nothing when a setting is missing: the load says so.
    static void PrepareKey();

    // The password comes from the "EncryptionKey" build setting.
    Manager_Save(Manager_Data* dataMg, Manager_Signal* signalMg);
    Manager_Save(Manager_Data* dataMg, Manager_Signal* signalMg, std::string encryptionKey);
    ~Manager_Save() override;
    Manager_Save(const Manager_Save&) = delete;
    Manager_Save& operator=(const Manager_Save&) = delete;

    std::string EncryptionKey;
    // The live record, replaced only by loading.
    JQ::Save Save;

    // ---- loading, new player, upgrades and saving ----
    void LoadData();
    void InitData(bool isFirst);
    // Save = the record read from the stored text; throws (leaving Save alone) when the text
    // cannot be decoded, decrypted or parsed.
    void DeserializeData(const std::string& data);
    // Negative balances are damage: logged and counted as 0.
    static void DropDamagedBalances(JQ::Save& save);
    std::string GetData(bool indented) const;
    // true: write now. false: write once _saveDelay seconds of game time have passed.
    void SaveData(bool onMainThread);
    // Encrypts and stores the text, then commits the store. False when nothing was committed.
    bool SaveState_PlayerInternal(const std::string& data);
    void CheckAndFixMissingFragments(RoleSaveData& role);
    void CheckAndFixMissingFragments(MonsterSaveData& monster);
    void DeleteData();
    void InQuit() override;
    void OnAppBackground(const Signal_AppBackground& signal);

    // ---- currencies ----
    int64_t GetCurrency(CurrencyType type);
    void AddCurrency(CurrencyType type, int64_t amount, bool isRefresh);
    bool UseCurrency(CurrencyType currencyType, int64_t amount);

    // ---- unit cards ----
    CurrencyType GetRoleType(const std::string& roleId) const;
    int64_t GetRoleCount(const std::string& roleId);
    bool UseRoleCount(const std::string& roleId, int64_t end);

    // ---- unit, pet and star records (pointers stay valid until the list grows) ----
    RoleSaveData* GetRoleSaveData(const std::string& roleId);
    RoleSaveData* GetRoleSaveData_ByMonster(const std::string& petId);
    void RoleSaveData_AddPet(const std::string& roleId, const std::string& petId);
    bool RoleSaveData_ReducePet(const std::string& roleId);
    MonsterSaveData* GetMonsterSaveData(const std::string& monsterId);
    LevelSaveData& GetLevelSaveData(int chapter, int level);

    // ---- red-dot claim checks ----
    bool HasWheelClaim() const;
    bool HasDailyTask() const;
    bool HasSevenDayClaim() const;
    bool HasLirbaryClaim() const;
    bool HasTrainClaim();
    bool HasPetClaim();

    // ---- daily tasks ----
    void ResetDailyTask();
    DailyTaskSaveData* GetDailyTaskSaveData(const std::string& id);
    void SetDailyTask(const DailyTaskMessage& taskMessage);
    void DailyTaskCompleted(const DailyTaskMessage& taskMessage);

    // ---- main tasks ----
    void SetMainTask(MainTaskType taskType);
    void MainTaskCompleted(const MainTaskMessage& taskMessage);

    // ---- seven-day ----
    void SetSevenDay(int day);
    void SetSevenDayDouble(int day);

    // ---- library ----
    LibraySaveData* GetLibrarySaveData(const std::string& id);
    void SetLibraySaveData_MonsterUnlock(const std::string& id);
    void SetLibraySaveData_Unlock(const std::string& id, int index);
    void AddLibraySaveData_Kill(const std::string& id);
    void ClearLibraySaveData_Kill(const std::string& id);

    // The total level of the frontier, which opens features.
    int ReachedTotalLevel() const;
    bool IsSaveLaterPending() const { return _saveLater; }

private:
    void Construct();
    void NewPlayer();
    void TopUp();
    void OfflineEnergy();
    // Keeps the unreadable stored text aside, then starts a new player on the current record.
    void StartOverKeeping(const std::string& text);
    // Copies an unreadable stored text aside; the key it went under, or "" when it failed.
    std::string KeepCorruptCopy(const std::string& text);
    int CommonValue(const char* id) const;
    int MainTaskCount() const;
    const MainTaskMessage* MainTaskAt(int index) const;
    MainTaskSaveData NewMainTaskRecord(int index) const;
    static void SetFlag(std::optional<std::vector<bool>>& flags, int day);
    template <class T>
    void Fire(T signal);
    engine::Task<void> SaveLaterAsync(engine::CancellationToken token);
    static engine::IKeyValueStore& Store();

    float _saveDelay = 1.0f;
    bool _saveLater = false;
    std::unique_ptr<engine::CancellationTokenSource> _saveCts;
    // The record as the store was last seen to hold it (its plain and its stored text): a save of
    // the same record over the same stored text is skipped, so quitting after a look around
    // neither encrypts nor flushes the file again.
    std::string _storedJson;
    std::string _storedText;
    engine::Ref<Manager_Signal> _signalMg;
    engine::Ref<Manager_Data> _dataMg;
};

}  // namespace JQ
