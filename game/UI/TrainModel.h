#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "JQ/SpecData/Role.h"

namespace JQ {

class Manager_Data;
class Manager_Save;
class Manager_Signal;
struct Monster;
struct RoleSaveData;

// What an entry of the training list is: a soldier kind, the cannon or the bomb.
enum class TrainEntryKind { Soldier, Cannon, Bomb };

// The training screen's rules over the save and the configuration, apart from its widgets.
class TrainModel {
public:
    enum class UnlockResult {
        Unlocked,        // a soldier: cards spent, level 1, saved
        CannonLocked,    // "Window_Text_14"
        BombLocked,      // "Window_Text_15"
        NotEnoughCards,  // "Window_Text_04" (also a soldier already unlocked)
        Nothing,         // the cannon or bomb, already open by progress
    };
    enum class UpgradeResult { Upgraded, TopLevel, Locked, NotEnoughGold };
    // What the equip button does with the picked pet.
    enum class EquipStep {
        Nothing,     // the cannon or bomb, or the soldier carries it already
        ClosePanel,  // no pet picked
        Confirm,     // another soldier carries it: ask first
        Assign,      // nobody carries it
    };

    static constexpr const char* Villager = "villager";
    static constexpr const char* CannonId = "canon";
    static constexpr const char* BombId = "bomb";

    TrainModel(const Manager_Data* data, Manager_Save* save, Manager_Signal* bus = nullptr)
        : _data(data), _save(save), _bus(bus) {}
    // Over the registered managers.
    static TrainModel Current();

    static TrainEntryKind KindOf(const std::string& id);
    // Every soldier but the villager in configuration order, then the cannon and the bomb.
    std::vector<const Role*> Entries() const;
    // The entry's save record: the soldier's, or the cannon's or bomb's own; null when missing.
    RoleSaveData* Record(const std::string& id) const;

    int ReachedTotalLevel() const;
    int64_t Cards(const std::string& id) const;
    int64_t CardsToUnlock() const;
    // A soldier by its record, the cannon and bomb by the total level reaching their gate.
    bool IsUpgradeUnlocked(const std::string& id) const;
    // A locked soldier whose cards are enough.
    bool CanUnlock(const std::string& id) const;
    // "owned/needed" while a soldier is locked, "" otherwise.
    std::string CardText(const std::string& id) const;
    // At or past the last attribute level, or the level's cost is not configured.
    bool IsTopLevel(const Role& role) const;
    // The gold of the next level; none at the top.
    std::optional<int64_t> UpgradeCost(const Role& role) const;
    // The attribute row of the entry's current level.
    const Attribute* CurrentAttribute(const Role& role) const;

    bool IsPetTabLocked() const;

    // Record changes, the write and the task signals of the two buttons.
    UnlockResult Unlock(const Role& role);
    UpgradeResult Upgrade(const Role& role);

    // ---- pets
    // Unlocked monsters, those nobody carries first, configuration order otherwise.
    std::vector<const Monster*> PetChoices() const;
    bool IsCarried(const std::string& petId) const;
    EquipStep Equip(const std::string& roleId, const std::string& pickedPetId) const;
    // Gives the pet to the soldier, taking it from whoever carried it. In memory only.
    void Assign(const std::string& roleId, const std::string& petId);
    // False when the soldier had no pet.
    bool RemovePet(const std::string& roleId);

private:
    const char* GateOf(TrainEntryKind kind) const;

    const Manager_Data* _data;
    Manager_Save* _save;
    Manager_Signal* _bus;
};

}  // namespace JQ
