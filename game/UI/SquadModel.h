#pragma once
#include <functional>
#include <string>
#include <vector>

namespace JQ {

// The working squad of the squad selection, slot by slot, without the villager. An empty id is
// an empty slot; the list may be shorter than the row of slots.
class SquadModel {
public:
    using UnlockedTest = std::function<bool(const std::string& roleId)>;
    static constexpr const char* Villager = "villager";

    explicit SquadModel(int slotCount = 0) : _slotCount(slotCount) {}

    int SlotCount() const { return _slotCount; }
    void SetSlotCount(int count) { _slotCount = count; }
    std::vector<std::string> selectedRoles;

    // The saved squad without the villager and without locked soldiers.
    void Load(const std::vector<std::string>& savedRoleIds, const UnlockedTest& unlocked);
    // The id in a slot, "" when empty.
    std::string At(int slot) const;
    bool Contains(const std::string& roleId) const;
    // Empties a slot and trims empty slots off the end; false when the index is out of range.
    bool Clear(int index);
    // Puts a soldier into a slot (a soldier already in the squad moves there, swapping with the
    // occupant); false when the slot does not exist.
    bool Replace(int index, const std::string& roleId);
    // The squad to save: the villager, then the filled slots in order. The working list keeps
    // only its filled slots afterwards.
    std::vector<std::string> Commit();

private:
    int _slotCount;
};

}  // namespace JQ
