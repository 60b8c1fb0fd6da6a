/*
 * Holds the squad while it is being edited. Load fills the list from saved ids, Clear and Replace
 * change it slot by slot, and Commit closes the gaps and builds the list to save. Until then empty
 * strings keep the other soldiers in their slots.
 */
#include "UI/SquadModel.h"

#include <algorithm>

namespace JQ {

void SquadModel::Load(const std::vector<std::string>& savedRoleIds, const UnlockedTest& unlocked) {
    selectedRoles.clear();
    for (const std::string& id : savedRoleIds) {
        if (id == Villager) continue;
        // An empty test function lets every id through. Skipped ids leave no gap, so later
        // soldiers move up a slot.
        if (unlocked && !unlocked(id)) continue;
        selectedRoles.push_back(id);
    }
}

std::string SquadModel::At(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(selectedRoles.size())) return {};
    return selectedRoles[slot];
}

bool SquadModel::Contains(const std::string& roleId) const {
    return !roleId.empty() &&
           std::find(selectedRoles.begin(), selectedRoles.end(), roleId) != selectedRoles.end();
}

bool SquadModel::Clear(int index) {
    if (index < 0 || index >= static_cast<int>(selectedRoles.size())) return false;
    // Clearing slot 1 of {a, b, c} leaves {a, "", c}; clearing slot 2 next trims both empty ends
    // and leaves {a}.
    selectedRoles[index].clear();
    while (!selectedRoles.empty() && selectedRoles.back().empty()) selectedRoles.pop_back();
    return true;
}

bool SquadModel::Replace(int index, const std::string& roleId) {
    // The limit is the slot count and not the list's length, so a slot past the list's end is
    // valid.
    if (index < 0 || index >= _slotCount) return false;
    auto found = std::find(selectedRoles.begin(), selectedRoles.end(), roleId);
    const int size = static_cast<int>(selectedRoles.size());
    if (found == selectedRoles.end()) {
        if (size <= index) selectedRoles.resize(index + 1);
        selectedRoles[index] = roleId;
    } else if (index < size) {
        const auto j = found - selectedRoles.begin();
        // The two trade places: putting c into slot 0 of {a, b, c} gives {c, b, a}.
        std::string former = selectedRoles[index];
        selectedRoles[index] = roleId;
        selectedRoles[j] = former;
    } else {
        // Clear the old place before resizing, as resize may move the elements and invalidate
        // found. Putting a into slot 3 of {a, b} gives {"", b, "", a}.
        found->clear();
        selectedRoles.resize(index + 1);
        selectedRoles[index] = roleId;
    }
    return true;
}

std::vector<std::string> SquadModel::Commit() {
    std::erase_if(selectedRoles, [](const std::string& id) { return id.empty(); });
    std::vector<std::string> out{Villager};
    out.insert(out.end(), selectedRoles.begin(), selectedRoles.end());
    return out;
}

}  // namespace JQ
