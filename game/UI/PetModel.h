#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace JQ {

class Manager_Data;
class Manager_Save;
class Manager_Signal;
struct Monster;
struct MonsterSaveData;
struct PetBuffData;

// The pets screen's rules over the save and the configuration, apart from its widgets. A pet's
// levels are the rows of its PetData; a monster without one has no rows and cannot be upgraded.
class PetModel {
public:
    enum class UnlockResult { Unlocked, NotEnoughCards };  // the refusal also covers "already unlocked"
    enum class UpgradeResult { Upgraded, TopLevel, Locked, NoRow, NotEnoughGold };

    PetModel(const Manager_Data* data, Manager_Save* save, Manager_Signal* bus = nullptr)
        : _data(data), _save(save), _bus(bus) {}
    // Over the registered managers.
    static PetModel Current();

    // Every monster of the configuration, bosses included, in its order.
    std::vector<const Monster*> Entries() const;
    MonsterSaveData* Record(const std::string& id) const;

    bool IsUnlocked(const std::string& id) const;
    int64_t Cards(const std::string& id) const;
    // "BossUnLockCount" for a boss, "MonsterUnLockCount" for the others.
    int64_t CardsToUnlock(const std::string& id) const;
    bool CanUnlock(const std::string& id) const;
    // "owned/needed".
    std::string CardText(const std::string& id) const;

    int RowCount(const std::string& id) const;
    // The row whose Level equals level, or null.
    const PetBuffData* RowOf(const std::string& id, int level) const;
    // The bonus of the pet at its level; 0 without a row.
    float BuffValue(const std::string& id) const;
    bool IsTopLevel(const std::string& id) const;
    // The gold of the next level; none at the top or without a row for the current level.
    std::optional<int64_t> UpgradeCost(const std::string& id) const;

    // Record changes, the write and the main-task signal of the two buttons.
    UnlockResult Unlock(const std::string& id);
    UpgradeResult Upgrade(const std::string& id);

private:
    const Manager_Data* _data;
    Manager_Save* _save;
    Manager_Signal* _bus;
};

}  // namespace JQ
