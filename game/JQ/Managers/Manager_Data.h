#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "JQ/Constants/GameEnums.h"
#include "JQ/Managers/IManager.h"
#include "JQ/SpecData/SpecData.h"

namespace JQ {

// A (chapter, level) pair, both counted from 1.
struct ChapterAndLevel {
    int chapter = 0;
    int level = 0;
    bool operator==(const ChapterAndLevel&) const = default;
};

// Loads the configuration document once and answers every question about it. Lookups return
// nullptr where there is nothing; the records live as long as the manager and never change.
class Manager_ResourceAsset;

class Manager_Data : public engine::Object, public IManager {
public:
    // Gives the document's text, or nothing when there is no such asset.
    using TextLoader = std::function<std::optional<std::string>()>;

    // nullopt: no document (silent; every lookup answers nothing).
    explicit Manager_Data(std::optional<std::string> specDataText);
    explicit Manager_Data(const TextLoader& loadSpecData);
    // Reads the text asset "SpecData" of the resource registry (none when resources is null).
    explicit Manager_Data(const Manager_ResourceAsset* resources);

    // The whole text of a file, or nothing when it cannot be read.
    static std::optional<std::string> ReadTextFile(const std::string& path);

    // The parsed document, or nullptr when none was found or it failed to parse.
    const SpecData* Data() const { return _data.get(); }
    // Problems the validator found at load (each was also logged).
    const std::vector<std::string>& Problems() const { return _problems; }

    // Named values.
    const CommonData* GetCommonData(const std::string& id) const;
    // The ValueInt of a named value; a missing one logs an error (once per id) and answers 0.
    int GetCommonValue(const std::string& id) const;
    // A progress gate: open when the reached total level of the frontier (the first level not
    // yet beaten) is at least the gate's value, such as "PetUnlock".
    bool IsUnlocked(const std::string& gateId, int lastChapterIndex, int lastLevelIndex) const;

    // Level arithmetic.
    static int GetToalLevel(int chapter, int level);
    static ChapterAndLevel GetChapterAndLevel(int totalLevel);
    int GetMaxChapter() const;
    int GetMaxLevel() const;

    // Levels; past the configured chapters they cycle through the last three (endless mode).
    const LevelData* GetLevelData(int chapter, int level) const;
    const std::vector<const LevelData*>* GetLevelDatas(int chapter) const;

    // Rows by total level.
    const MakeMoney* GetMakeMoney(int chapter, int level) const;
    const LevelRewardData* GetLevelRewardData(int chapter, int level) const;
    const SoilderRewardData* GetSoilderRewardData(int chapter, int level) const;
    const MonsterRewardData* GetMonsterRewardData(int chapter, int level) const;

    // Units. An unknown id answers the last entry of its list (nullptr only for an empty list).
    const Role* GetRole(const std::string& id) const;
    const Monster* GetMonster(const std::string& id) const;
    // The attribute row of a level (matched on Level, not on position), or nullptr.
    static const Attribute* GetAttribute(const SpecList<Attribute>& attributes, int level);
    // Total level at which a card currency is first awarded; INT_MAX when never.
    int GetSoilderUnlockLevel(CurrencyType id) const;
    int GetMonsterUnlockLevel(CurrencyType id) const;

    // Tasks and pets.
    std::vector<const DailyTaskMessage*> GetDailyTaskMessages(DailyTaskType taskType) const;
    const DailyTaskMessage* GetDailyTaskMessage(const std::string& id) const;
    // A copy of the main task; a LevelCompleted task comes back with Value + 1, since its
    // progress is the reached total level, one past the last beaten level.
    std::optional<MainTaskMessage> GetMainTaskMessage(const std::string& id) const;
    const PetData* GetPetData(const std::string& id) const;

private:
    void Load(const std::optional<std::string>& text);
    void Index();
    void CalculateCurrencyUnlockLevels();
    int MaxConfiguredTotalLevel() const;

    std::unique_ptr<SpecData> _data;
    std::map<std::string, const CommonData*> commonDics;
    std::map<int, std::vector<const LevelData*>> levelDics;
    std::map<CurrencyType, int> soilderUnlockLevels;
    std::map<CurrencyType, int> monsterUnlockLevels;
    std::vector<std::string> _problems;
    mutable std::set<std::string> _reportedMissing;
};

}  // namespace JQ
