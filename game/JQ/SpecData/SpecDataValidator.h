#pragma once
#include <string>
#include <vector>

#include "JQ/Constants/GameEnums.h"
#include "JQ/SpecData/SpecData.h"

namespace JQ {

// Checks what the game's code relies on in a configuration document and lists every problem
// found, one readable line each (empty when the document is sound).
class SpecDataValidator {
public:
    static std::vector<std::string> Validate(const SpecData& data);

    // The named values the code reads; each must occur exactly once.
    static const std::vector<std::string>& RequiredCommonIds();
    // The monster kinds the group template of a wave entry fields, at the entry's level.
    static std::vector<std::string> GroupMonsterIds(MonsterGroupType type);
};

}  // namespace JQ
