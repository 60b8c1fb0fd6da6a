#pragma once
#include <cstdint>

namespace JQ {

struct Role;

namespace RessourceMath {
// The Danage of the attribute row whose Level is level; the last row (with a warning under tag)
// when no row has it; 0 without rows.
int64_t LevelDanage(const Role* role, int level, const char* tag);
}  // namespace RessourceMath

}  // namespace JQ
