#include "Battle/MonsterSkill_Base.h"

namespace JQ {
void MonsterSkill_Base::Awake() {}
void MonsterSkill_Base::Init(const std::string& /*id*/, MonsterBehaviour* /*monster*/,
                             RoleBehaviour* /*target*/) {}
void MonsterSkill_Base::InUpdate() {}
void MonsterSkill_Base::DestoryInit() {}
void MonsterSkill_Base::OnDestroy() {}
void MonsterSkill_Base::Update() {}
void MonsterSkill_Base::CheckAndDamageSoldiersInRange() {}

}  // namespace JQ
