/*
 * Runs the library's selection, rewards and looks. An entry's unLockedIndex drives them: 0 or no
 * entry is unseen, 1 is met with the unlock reward waiting, 2 is unlocked and able to earn kill
 * rewards. Select pays the unlock reward and moves the entry to 2. ClaimKillReward works on the
 * unit selected last, so a selection has to come first. Cell and Detail only read the entry and
 * return a description for widgets to draw.
 */
#include "UI/LibraryModel.h"

#include <algorithm>

#include "JQ/Constants/Const.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/SpecData/Monster.h"
#include "JQ/SpecData/Role.h"
#include "engine/text/Format.h"

namespace JQ {

const std::vector<std::string>& LibraryModel::Keys(int tab) {
    return tab == MonsterTab ? Const::Monster_Keys : Const::Role_Keys;
}

std::string LibraryModel::SpriteName(const std::string& id) {
    return Const::CurrencyNameOf(id);
}

bool LibraryModel::Claimable(const LibraySaveData& e) {
    return e.unLockedIndex == 1 || (e.unLockedIndex == 2 && e.killCount >= Const::LibraryKillCount);
}

void LibraryModel::Pay(Manager_Save& save, const Credit& credit, int64_t gold) {
    const std::vector<RewardData> line{{CurrencyType::Gold, gold}};
    // A given callback takes over the crediting entirely; the save is credited here only without
    // one, so a caller that passes a callback must see to the gold itself.
    if (credit)
        credit(line);
    else
        save.AddCurrency(CurrencyType::Gold, gold, false);
}

LibraryModel::Selection LibraryModel::SelectTab(Manager_Save& save, int index, const Credit& credit) {
    // Cleared first, so Select does not return early when the tab's first unit is already the
    // current one.
    _currentId.clear();
    // Any index other than MonsterTab opens the soldier tab.
    _index = index == MonsterTab ? MonsterTab : SoldierTab;
    return Select(save, Keys(_index).front(), credit);
}

LibraryModel::Selection LibraryModel::Select(Manager_Save& save, const std::string& id,
                                             const Credit& credit) {
    Selection s;
    if (id == _currentId) return s;
    _currentId = id;
    s.changed = true;
    LibraySaveData* e = save.GetLibrarySaveData(id);
    // Pays only in state 1; the move to 2 below keeps a later selection from paying again.
    if (e && e->unLockedIndex == 1) {
        s.paid = Const::LibraryUnlockRewardOf(id);
        Pay(save, credit, s.paid);
        save.SetLibraySaveData_Unlock(id, 2);
    }
    return s;
}

LibraryModel::KillClaim LibraryModel::ClaimKillReward(Manager_Save& save, const Credit& credit) {
    KillClaim c;
    LibraySaveData* e = save.GetLibrarySaveData(_currentId);
    // A unit that is unseen or whose unlock reward still waits gives Nothing, however many kills
    // it has.
    if (!e || e->unLockedIndex != 2) return c;
    if (e->killCount < Const::LibraryKillCount) {
        c.result = KillClaim::Result::TooFew;
        // If 100 kills are needed, 60 made leave 40 missing.
        c.missing = Const::LibraryKillCount - e->killCount;
        return c;
    }
    c.result = KillClaim::Result::Paid;
    c.paid = Const::LibraryKillReward;
    Pay(save, credit, c.paid);
    save.ClearLibraySaveData_Kill(_currentId);
    return c;
}

namespace {

// Leaves name and desc as they were when there is no data or the id is not found in the tab's
// table.
void NameOf(const Manager_Data* data, int tab, const std::string& id, std::string& name, std::string& desc) {
    if (!data) return;
    if (tab == LibraryModel::MonsterTab) {
        if (const Monster* m = data->GetMonster(id)) {
            name = m->Name;
            desc = m->Desc;
        }
    } else if (const Role* r = data->GetRole(id)) {
        name = r->Name;
        desc = r->Desc;
    }
}

}  // namespace

LibraryCellLook LibraryModel::Cell(const Manager_Data* data, int tab, const std::string& id,
                                   const LibraySaveData* entry) {
    LibraryCellLook look;
    // No entry counts as state 0, so entry is not null in the branch for 2 and above, which reads
    // its kills.
    const int state = entry ? entry->unLockedIndex : 0;
    const std::string sprite = SpriteName(id);
    const int tabBg = tab == MonsterTab ? 2 : 1;
    if (state == 1) {
        look.bg = tabBg;
        look.icon = sprite + "_Gray";
        look.rewardShown = true;
        look.reward = Const::LibraryUnlockRewardOf(id);
    } else if (state >= 2) {
        look.bg = tabBg;
        look.iconBgUnlocked = true;
        look.icon = sprite;
        look.nameShown = true;
        std::string desc;
        NameOf(data, tab, id, look.nameKey, desc);
        look.pip = tab == MonsterTab && entry->killCount >= Const::LibraryKillCount;
    } else {
        look.icon = sprite + "_Gray";
        look.lockShown = true;
    }
    return look;
}

LibraryDetailLook LibraryModel::Detail(const Manager_Data* data, Manager_Save& save) const {
    LibraryDetailLook look;
    const LibraySaveData* e = save.GetLibrarySaveData(_currentId);
    const bool unseen = !e || e->unLockedIndex == 0;
    look.icon = SpriteName(_currentId) + "_Big";
    look.black = unseen;
    look.unlockShown = !unseen;
    NameOf(data, _index, _currentId, look.nameKey, look.descKey);
    if (_index == MonsterTab) {
        const int kills = e ? e->killCount : 0;
        look.monster = true;
        // The cast comes before the division to keep the fraction; kills beyond the goal are held
        // at a full bar.
        look.fill = std::clamp(static_cast<float>(kills) / Const::LibraryKillCount, 0.0f, 1.0f);
        look.progressText = engine::Format("{0}/{1}", kills, Const::LibraryKillCount);
        look.progressPip = kills >= Const::LibraryKillCount;
    }
    return look;
}

bool LibraryModel::MonsterTabPip(Manager_Save& save) const {
    // While the monster tab is open the answer is false. On the soldier tab the first claimable
    // entry settles it, be it an unlock reward or a kill reward.
    if (_index != SoldierTab) return false;
    for (const std::string& id : Const::Monster_Keys)
        if (const LibraySaveData* e = save.GetLibrarySaveData(id); e && Claimable(*e)) return true;
    return false;
}

}  // namespace JQ
