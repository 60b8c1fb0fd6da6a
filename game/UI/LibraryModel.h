#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "JQ/SpecData/RewardData.h"

namespace JQ {

class Manager_Data;
class Manager_Save;
struct LibraySaveData;

// How one library cell looks for its unit's entry.
struct LibraryCellLook {
    int bg = 0;  // index into the cell backgrounds: 0 unseen, 1 soldier, 2 monster
    bool iconBgUnlocked = false;
    std::string icon;  // sprite name
    bool nameShown = false;
    std::string nameKey;
    bool lockShown = false;
    bool rewardShown = false;
    int64_t reward = 0;  // the unlock reward shown on a met unit
    bool pip = false;
};

// How the detail panel looks for the selected unit.
struct LibraryDetailLook {
    std::string icon;      // the large picture
    bool black = false;    // an unseen unit shows only its outline
    bool monster = false;  // the kill progress block is shown
    std::string nameKey, descKey;
    float fill = 0;  // kills / 100
    std::string progressText;
    bool progressPip = false;
    bool unlockShown = false;
};

// The library's rules apart from its widgets: the tab and the selected unit, the one-time unlock
// reward of a met unit and the kill reward of every 100 kills of an unlocked monster. Entries
// live in the save; the model only remembers what is shown.
class LibraryModel {
public:
    using Credit = std::function<void(const std::vector<RewardData>&)>;
    static constexpr int SoldierTab = 0;
    static constexpr int MonsterTab = 1;

    // The unit ids of a tab, in the order of its grid.
    static const std::vector<std::string>& Keys(int tab);
    // The unit's sprite name: its id with the first letter upper-cased.
    static std::string SpriteName(const std::string& id);

    int Index() const { return _index; }
    const std::string& CurrentId() const { return _currentId; }

    // What a selection did: nothing (the unit was already selected), or a change, with the gold
    // of an unlock reward paid on the way.
    struct Selection {
        bool changed = false;
        int64_t paid = 0;
    };
    // Opens a tab on its first unit.
    Selection SelectTab(Manager_Save& save, int index, const Credit& credit = {});
    Selection Select(Manager_Save& save, const std::string& id, const Credit& credit = {});

    struct KillClaim {
        enum class Result { Nothing, TooFew, Paid } result = Result::Nothing;
        int missing = 0;   // kills still missing to the next reward
        int64_t paid = 0;  // gold paid
    };
    KillClaim ClaimKillReward(Manager_Save& save, const Credit& credit = {});

    static LibraryCellLook Cell(const Manager_Data* data, int tab, const std::string& id,
                                const LibraySaveData* entry);
    LibraryDetailLook Detail(const Manager_Data* data, Manager_Save& save) const;
    // The monster tab's red dot: shown on the soldier tab while some monster entry is claimable.
    bool MonsterTabPip(Manager_Save& save) const;
    static bool Claimable(const LibraySaveData& entry);

private:
    static void Pay(Manager_Save& save, const Credit& credit, int64_t gold);

    int _index = 0;
    std::string _currentId;
};

}  // namespace JQ
