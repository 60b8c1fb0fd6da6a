#include "Battle/MonsterSkill_Boss1.h"

namespace JQ {
void MonsterSkill_Boss1::Init(const std::string& /*id*/, int64_t /*attack*/, bool /*isMagic*/) {}
void MonsterSkill_Boss1::CheckAndDamageSoldiersInRange() {}
void MonsterSkill_Boss1::Recycle() {}
void MonsterSkill_Boss1::Awake() {}
void MonsterSkill_Boss1::Update() {}
void MonsterSkill_Boss1::OnDestroy() {}

}  // namespace JQ
