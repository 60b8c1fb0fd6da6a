#include "Battle/MonsterBehaviour.h"

#include "JQ/Constants/Const.h"

namespace JQ {
const std::vector<std::string>& MonsterBehaviour::_allKeys() {
    return Const::Monster_Keys;
}
RoleBehaviour* MonsterBehaviour::Target() const {
    return nullptr;
}
engine::Rigidbody2D* MonsterBehaviour::Rigidbody() const {
    return nullptr;
}
bool MonsterBehaviour::IsBoss() const {
    return false;
}
bool MonsterBehaviour::IsBoss1() const {
    return false;
}
bool MonsterBehaviour::IsBoss2() const {
    return false;
}
void MonsterBehaviour::InitUnit(MonsterGroupBehaviour* /*groupBehaviour*/, int /*level*/) {}
void MonsterBehaviour::ResetTarget() {}
void MonsterBehaviour::TakeDamage(RoleBehaviour* /*role*/) {}
void MonsterBehaviour::TakeDamage(int64_t /*dmg*/) {}
void MonsterBehaviour::RefeshState() {}
int64_t MonsterBehaviour::GetAttack() const {
    return 0;
}
void MonsterBehaviour::SetTargetToScarecrow(RoleBehaviour* /*scarecrow*/,
                                            std::function<void(bool)> /*scarecrowAction*/) {}
void MonsterBehaviour::DestroyUnit() {}
void MonsterBehaviour::InUpdate() {}
void MonsterBehaviour::RefreshRanged() {}
void MonsterBehaviour::UpdateSelfTarget() {}
void MonsterBehaviour::SetInitialFlipX() {}
void MonsterBehaviour::FireProjectile() {}
void MonsterBehaviour::FireProjectileToCastle() {}
void MonsterBehaviour::MeleeAttack() {}
void MonsterBehaviour::AttackAfter(RoleBehaviour* /*target*/) {}
void MonsterBehaviour::OnAnimationEvent(engine::TrackEntry& /*track*/, const engine::SkeletonEvent& /*e*/) {}
void MonsterBehaviour::OnAnimationComplete(engine::TrackEntry& /*track*/) {}
void MonsterBehaviour::PlayAnimation(const std::string& /*animationName*/, bool /*isLoop*/) {}
int64_t MonsterBehaviour::CalculateDamage(RoleBehaviour* /*role*/) const {
    return 0;
}
bool MonsterBehaviour::IsRage() const {
    return false;
}
int64_t MonsterBehaviour::DefaultAttack() const {
    return 0;
}
float MonsterBehaviour::GetAttackSpeed() const {
    return 0;
}
float MonsterBehaviour::GetSpeed() const {
    return 0;
}
int64_t MonsterBehaviour::GetPhysicalResistance() const {
    return 0;
}
int64_t MonsterBehaviour::GetMagicResistance() const {
    return 0;
}
float MonsterBehaviour::GetDetectionRadius() const {
    return 0;
}
void MonsterBehaviour::PlayStun() {}
void MonsterBehaviour::StopStun() {}
void MonsterBehaviour::LightOnFire() {}
void MonsterBehaviour::BurnDamageOverTime() {}
void MonsterBehaviour::SpawnDeathEffects() {}
void MonsterBehaviour::Heal(float /*amount*/) {}
void MonsterBehaviour::BossSkill() {}
void MonsterBehaviour::Boss1Skill() {}
void MonsterBehaviour::Boss2Skill() {}
void MonsterBehaviour::Boss3Skill() {}
void MonsterBehaviour::GoblinSummonSkill() {}
void MonsterBehaviour::SummonGoblins() {}
void MonsterBehaviour::Awake() {}
void MonsterBehaviour::LateUpdate() {}
void MonsterBehaviour::OnDestroy() {}
void MonsterBehaviour::OnTriggerEnter(engine::Collider* /*other*/) {}
void MonsterBehaviour::StopRoutines() {}
void MonsterBehaviour::Boss3WaveEnded() {}
bool MonsterBehaviour::InAura() const {
    return false;
}
MonsterDefence MonsterBehaviour::Defence() const {
    return {};
}

}  // namespace JQ
