/*
 * Answers the pets screen's questions from the save and the configuration, and carries out its
 * unlocks and upgrades. Queries read the managers afresh each time, so they reflect the latest
 * change. Unlock and Upgrade share one order: check, pay, change the record, write the save, then
 * fire the main-task signal, so listeners find the new state in place.
 */
#include "UI/PetModel.h"

#include <algorithm>

#include "JQ/Constants/Const.h"
#include "JQ/Constants/Signals.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/SpecData/SpecData.h"

namespace JQ {

PetModel PetModel::Current() {
    return PetModel(Managers::Get<Manager_Data>(), Managers::Get<Manager_Save>(),
                    Managers::Get<Manager_Signal>());
}

std::vector<const Monster*> PetModel::Entries() const {
    std::vector<const Monster*> out;
    // The pointers lead into the configuration's own list, so they hold only as long as that list
    // is not changed or reloaded.
    if (const SpecData* spec = _data ? _data->Data() : nullptr)
        for (const Monster& m : spec->Monsters) out.push_back(&m);
    return out;
}

// Hands out the save's own record, not a copy: Unlock and Upgrade write through this pointer
// before saving.
MonsterSaveData* PetModel::Record(const std::string& id) const {
    return _save ? _save->GetMonsterSaveData(id) : nullptr;
}

bool PetModel::IsUnlocked(const std::string& id) const {
    const MonsterSaveData* r = Record(id);
    return r && r->isUnLocked;
}

int64_t PetModel::Cards(const std::string& id) const {
    return _save ? _save->GetRoleCount(id) : 0;
}

int64_t PetModel::CardsToUnlock(const std::string& id) const {
    if (!_data) return 0;
    const bool boss =
        std::find(Const::Boss_Keys.begin(), Const::Boss_Keys.end(), id) != Const::Boss_Keys.end();
    return _data->GetCommonValue(boss ? "BossUnLockCount" : "MonsterUnLockCount");
}

bool PetModel::CanUnlock(const std::string& id) const {
    return !IsUnlocked(id) && Cards(id) >= CardsToUnlock(id);
}

std::string PetModel::CardText(const std::string& id) const {
    return std::to_string(Cards(id)) + "/" + std::to_string(CardsToUnlock(id));
}

int PetModel::RowCount(const std::string& id) const {
    const PetData* pet = _data ? _data->GetPetData(id) : nullptr;
    return pet ? static_cast<int>(pet->PetBuffDatas.size()) : 0;
}

const PetBuffData* PetModel::RowOf(const std::string& id, int level) const {
    const PetData* pet = _data ? _data->GetPetData(id) : nullptr;
    if (!pet) return nullptr;
    for (const PetBuffData& row : pet->PetBuffDatas)
        if (row.Level == level) return &row;
    return nullptr;
}

float PetModel::BuffValue(const std::string& id) const {
    const MonsterSaveData* r = Record(id);
    const PetBuffData* row = r ? RowOf(id, r->Level) : nullptr;
    return row ? row->BuffValue : 0;
}

bool PetModel::IsTopLevel(const std::string& id) const {
    const MonsterSaveData* r = Record(id);
    // With 10 rows, level 9 can still rise and level 10 cannot. A pet without a record counts as
    // being at the top.
    return !r || r->Level >= RowCount(id);
}

std::optional<int64_t> PetModel::UpgradeCost(const std::string& id) const {
    if (IsTopLevel(id)) return std::nullopt;
    // Record cannot be null here, because IsTopLevel returns true for a missing one. The price is
    // in the row of the current level: going from 3 to 4 costs the Cost of row 3.
    const PetBuffData* row = RowOf(id, Record(id)->Level);
    if (!row) return std::nullopt;
    return row->Cost;
}

PetModel::UnlockResult PetModel::Unlock(const std::string& id) {
    MonsterSaveData* r = Record(id);
    const int64_t need = CardsToUnlock(id);
    // A record can only come from a save, so once this test is passed _save is not null.
    if (!r || r->isUnLocked || Cards(id) < need) return UnlockResult::NotEnoughCards;
    // Payment comes before the record changes, so a refusal leaves the pet locked.
    if (!_save->UseRoleCount(id, need)) return UnlockResult::NotEnoughCards;
    r->isUnLocked = true;
    r->Level = 1;
    _save->SaveData(true);
    if (_bus) _bus->Fire(Signal_MainTaskProgress(MainTaskType::UnlockPet));
    return UnlockResult::Unlocked;
}

PetModel::UpgradeResult PetModel::Upgrade(const std::string& id) {
    // Also turns away a missing save or record, which lets the lines below use _save and
    // Record(id) without a test.
    if (!IsUnlocked(id)) return UpgradeResult::Locked;
    if (IsTopLevel(id)) return UpgradeResult::TopLevel;
    const std::optional<int64_t> cost = UpgradeCost(id);
    if (!cost) return UpgradeResult::NoRow;
    // Spending is the last check, so no gold is taken for a pet that is locked, at the top or
    // without a row.
    if (!_save->UseCurrency(CurrencyType::Gold, *cost)) return UpgradeResult::NotEnoughGold;
    Record(id)->Level += 1;
    _save->SaveData(true);
    if (_bus) _bus->Fire(Signal_MainTaskProgress(MainTaskType::UpgradePet));
    return UpgradeResult::Upgraded;
}

}  // namespace JQ
