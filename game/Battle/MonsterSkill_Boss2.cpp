#include "Battle/MonsterSkill_Boss2.h"

namespace JQ {
void MonsterSkill_Boss2::Init(const std::string& /*id*/, int64_t /*attack*/, bool /*isMagic*/) {}
void MonsterSkill_Boss2::CheckAndDamageSoldiersInRange() {}
void MonsterSkill_Boss2::Recycle() {}
void MonsterSkill_Boss2::Awake() {}
void MonsterSkill_Boss2::Update() {}
void MonsterSkill_Boss2::OnDestroy() {}

}  // namespace JQ
