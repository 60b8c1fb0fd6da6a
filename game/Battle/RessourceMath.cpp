/*
 * Resolves a role's level to one Danage figure, so callers get a number even when the table or the
 * level is missing.
 */
#include "Battle/RessourceMath.h"

#include <string>

#include "JQ/Managers/Manager_Data.h"
#include "JQ/SpecData/Role.h"
#include "engine/core/Log.h"

namespace JQ {

namespace RessourceMath {

int64_t LevelDanage(const Role* role, int level, const char* tag) {
    if (!role || role->Attributes.empty()) return 0;
    const Attribute* row = Manager_Data::GetAttribute(role->Attributes, level);
    if (!row) {
        engine::Log::Warning(std::string("[") + tag + "] no attribute row for level " +
                             std::to_string(level) + ", using the last row");
        row = &role->Attributes.back();
    }
    // A row without Data yields 0 too, which callers cannot tell from a Danage of 0.
    return row->Data ? row->Data->Danage : 0;
}

}  // namespace RessourceMath

}  // namespace JQ
