#include "Battle/Skill_Boss3.h"

namespace JQ {
void Skill_Boss3::Init(const std::string& /*id*/, MonsterBehaviour* /*monsterBehaviour*/,
                       std::function<void()> /*callback*/) {}
void Skill_Boss3::CheckAndDamageSoldiersInRange() {}
void Skill_Boss3::Recycle() {}
void Skill_Boss3::Awake() {}
void Skill_Boss3::Update() {}
void Skill_Boss3::OnDestroy() {}
void Skill_Boss3::OnTriggerEnter(engine::Collider* /*other*/) {}
void Skill_Boss3::Hit(RoleBehaviour* /*role*/) {}

}  // namespace JQ
