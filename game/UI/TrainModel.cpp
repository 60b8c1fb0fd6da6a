/*
 * Answers what the training screen may show and carries out its unlocks, upgrades and pet changes
 * on the save. KindOf splits the ids first: soldiers are judged by their save record, the cannon
 * and bomb by the total level reached. Unlock and Upgrade pay first, then change the record, save,
 * and fire their signals last, so listeners find the new state. The model holds plain pointers to
 * the managers, which must outlive it.
 */
#include "UI/TrainModel.h"

#include <algorithm>

#include "JQ/Constants/Signals.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/SpecData/SpecData.h"

namespace JQ {

TrainModel TrainModel::Current() {
    return TrainModel(Managers::Get<Manager_Data>(), Managers::Get<Manager_Save>(),
                      Managers::Get<Manager_Signal>());
}

TrainEntryKind TrainModel::KindOf(const std::string& id) {
    // Any id other than these two counts as a soldier, including an unknown or empty one.
    if (id == CannonId) return TrainEntryKind::Cannon;
    if (id == BombId) return TrainEntryKind::Bomb;
    return TrainEntryKind::Soldier;
}

const char* TrainModel::GateOf(TrainEntryKind kind) const {
    // A soldier would get the bomb's key here, so callers have to rule soldiers out first, as
    // IsUpgradeUnlocked does.
    return kind == TrainEntryKind::Cannon ? "CannonUnlock" : "BoomUnlock";
}

std::vector<const Role*> TrainModel::Entries() const {
    std::vector<const Role*> out;
    const SpecData* spec = _data ? _data->Data() : nullptr;
    if (!spec) return out;
    // The list points into the configuration and copies nothing, so it is valid only while those
    // roles stay in place.
    for (const Role& role : spec->Roles)
        if (role.Id != Villager) out.push_back(&role);
    if (spec->Cannon) out.push_back(&*spec->Cannon);
    if (spec->Bomb) out.push_back(&*spec->Bomb);
    return out;
}

RoleSaveData* TrainModel::Record(const std::string& id) const {
    if (!_save) return nullptr;
    switch (KindOf(id)) {
        case TrainEntryKind::Cannon:
            // This points into the save itself, so a change made through it, such as Upgrade's
            // level step, alters the stored record.
            return _save->Save.CannonSaveData ? &*_save->Save.CannonSaveData : nullptr;
        case TrainEntryKind::Bomb:
            return _save->Save.BombSaveData ? &*_save->Save.BombSaveData : nullptr;
        case TrainEntryKind::Soldier:
            break;
    }
    return _save->GetRoleSaveData(id);
}

int TrainModel::ReachedTotalLevel() const {
    return _save ? _save->ReachedTotalLevel() : 0;
}

int64_t TrainModel::Cards(const std::string& id) const {
    return _save ? _save->GetRoleCount(id) : 0;
}

int64_t TrainModel::CardsToUnlock() const {
    return _data ? _data->GetCommonValue("RoleUnLockCount") : 0;
}

bool TrainModel::IsUpgradeUnlocked(const std::string& id) const {
    const TrainEntryKind kind = KindOf(id);
    if (kind != TrainEntryKind::Soldier)
        return _data && ReachedTotalLevel() >= _data->GetCommonValue(GateOf(kind));
    const RoleSaveData* r = Record(id);
    return r && r->isUnLocked;
}

bool TrainModel::CanUnlock(const std::string& id) const {
    // Exactly the needed count is enough: 10 cards of 10 can unlock, 9 cannot.
    return KindOf(id) == TrainEntryKind::Soldier && !IsUpgradeUnlocked(id) && Cards(id) >= CardsToUnlock();
}

std::string TrainModel::CardText(const std::string& id) const {
    if (KindOf(id) != TrainEntryKind::Soldier || IsUpgradeUnlocked(id)) return "";
    return std::to_string(Cards(id)) + "/" + std::to_string(CardsToUnlock());
}

bool TrainModel::IsTopLevel(const Role& role) const {
    const RoleSaveData* r = Record(role.Id);
    // A missing record or negative level reads as the top, which blocks upgrades and keeps a
    // negative number out of the cast below.
    if (!r || r->Level < 0) return true;
    const size_t level = static_cast<size_t>(r->Level);
    // A level without a configured cost cannot be paid for: it counts as the top.
    return level >= role.Attributes.size() || level >= role.LevelCost.size();
}

std::optional<int64_t> TrainModel::UpgradeCost(const Role& role) const {
    if (IsTopLevel(role)) return std::nullopt;
    // IsTopLevel has already shown that the record exists and that its level lies inside
    // LevelCost, so neither is checked again. With five attribute rows and four costs, level 3
    // pays LevelCost[3] and level 4 is the top.
    return role.LevelCost[static_cast<size_t>(Record(role.Id)->Level)];
}

const Attribute* TrainModel::CurrentAttribute(const Role& role) const {
    const RoleSaveData* r = Record(role.Id);
    return r ? Manager_Data::GetAttribute(role.Attributes, r->Level) : nullptr;
}

bool TrainModel::IsPetTabLocked() const {
    // Without configuration the tab stays locked.
    return !_data || ReachedTotalLevel() < _data->GetCommonValue("PetUnlock");
}

TrainModel::UnlockResult TrainModel::Unlock(const Role& role) {
    const TrainEntryKind kind = KindOf(role.Id);
    if (kind != TrainEntryKind::Soldier) {
        // The cannon and bomb are never unlocked here; they open by progress, so the result only
        // tells the caller which one is still closed.
        if (IsUpgradeUnlocked(role.Id)) return UnlockResult::Nothing;
        return kind == TrainEntryKind::Cannon ? UnlockResult::CannonLocked : UnlockResult::BombLocked;
    }
    RoleSaveData* r = Record(role.Id);
    const int64_t need = CardsToUnlock();
    if (!r || r->isUnLocked || Cards(role.Id) < need) return UnlockResult::NotEnoughCards;
    // Nothing has been changed yet, so a refusal here leaves the record as it was. A non-null
    // record also proves that _save is set.
    if (!_save->UseRoleCount(role.Id, need)) return UnlockResult::NotEnoughCards;
    r->isUnLocked = true;
    // An unlocked soldier starts at level 1, so the first upgrade costs LevelCost[1].
    r->Level = 1;
    _save->SetLibraySaveData_Unlock(role.Id, 1);
    // Saved after the record and library changes, so that one write covers both.
    _save->SaveData(true);
    if (_bus) {
        _bus->Fire(Signal_TrainRefresh());
        _bus->Fire(Signal_MainTaskProgress(MainTaskType::UnlockSoilder));
    }
    return UnlockResult::Unlocked;
}

TrainModel::UpgradeResult TrainModel::Upgrade(const Role& role) {
    // The order of the tests picks the answer: a locked entry reports Locked, and one at the top
    // reports TopLevel without its gold being touched.
    if (!IsUpgradeUnlocked(role.Id)) return UpgradeResult::Locked;
    const std::optional<int64_t> cost = UpgradeCost(role);
    if (!cost) return UpgradeResult::TopLevel;
    // _save cannot be null here, since a cost exists only for an entry with a record. The level
    // rises only once the gold has been taken.
    if (!_save->UseCurrency(CurrencyType::Gold, *cost)) return UpgradeResult::NotEnoughGold;
    Record(role.Id)->Level += 1;
    _save->SaveData(true);
    if (_bus) {
        _bus->Fire(Signal_TaskProgress(DailyTaskType::UpgradeSoilder));
        _bus->Fire(Signal_MainTaskProgress(MainTaskType::UpgradeSoilder));
    }
    return UpgradeResult::Upgraded;
}

std::vector<const Monster*> TrainModel::PetChoices() const {
    std::vector<const Monster*> out;
    const SpecData* spec = _data ? _data->Data() : nullptr;
    if (!spec || !_save) return out;
    for (const Monster& m : spec->Monsters) {
        const MonsterSaveData* record = _save->GetMonsterSaveData(m.Id);
        if (record && record->isUnLocked) out.push_back(&m);
    }
    // A stable partition keeps the order inside both groups: with A and C carried, A, B, C, D
    // becomes B, D, A, C.
    std::stable_partition(out.begin(), out.end(), [this](const Monster* m) { return !IsCarried(m->Id); });
    return out;
}

bool TrainModel::IsCarried(const std::string& petId) const {
    return _save && !petId.empty() && _save->GetRoleSaveData_ByMonster(petId) != nullptr;
}

TrainModel::EquipStep TrainModel::Equip(const std::string& roleId, const std::string& pickedPetId) const {
    if (KindOf(roleId) != TrainEntryKind::Soldier || !_save) return EquipStep::Nothing;
    if (pickedPetId.empty()) return EquipStep::ClosePanel;
    const RoleSaveData* carrier = _save->GetRoleSaveData_ByMonster(pickedPetId);
    if (!carrier) return EquipStep::Assign;
    // If the archer carries the pet, equipping it on the archer does nothing, while any other
    // soldier gets Confirm. This method only decides; Assign makes the change.
    return carrier->Id == roleId ? EquipStep::Nothing : EquipStep::Confirm;
}

void TrainModel::Assign(const std::string& roleId, const std::string& petId) {
    if (!_save) return;
    // The former carrier gives the pet up before the new one gets it. The step is skipped when the
    // soldier already carries it, so the pet is not taken from its own carrier.
    if (const RoleSaveData* carrier = _save->GetRoleSaveData_ByMonster(petId);
        carrier && carrier->Id != roleId)
        _save->RoleSaveData_ReducePet(carrier->Id);
    _save->RoleSaveData_AddPet(roleId, petId);
}

bool TrainModel::RemovePet(const std::string& roleId) {
    // The tests run left to right, so the cannon, the bomb or a missing save gives false before
    // any pet is removed.
    return KindOf(roleId) == TrainEntryKind::Soldier && _save && _save->RoleSaveData_ReducePet(roleId);
}

}  // namespace JQ
