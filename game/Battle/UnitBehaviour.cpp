#include "Battle/UnitBehaviour.h"

namespace JQ {
void UnitBehaviour::TakeDamage(float /*dmg*/) {}
void UnitBehaviour::DestroyUnit() {}
void UnitBehaviour::LightOnFire() {}
void UnitBehaviour::GetFlicked(engine::Vector3 /*landPoint*/, engine::Ease /*ease*/, float /*flickSpeed*/) {}
void UnitBehaviour::Heal(float /*amount*/) {}
void UnitBehaviour::SpawnDeathEffects() {}
void UnitBehaviour::Start() {}
void UnitBehaviour::Update() {}
void UnitBehaviour::OnTriggerEnter(engine::Collider* /*other*/) {}
void UnitBehaviour::OnTriggerExit(engine::Collider* /*other*/) {}
void UnitBehaviour::RunTo(engine::Vector3 /*point*/, float /*speed*/, engine::Ease /*ease*/, bool /*jump*/) {}
void UnitBehaviour::Finish() {}

}  // namespace JQ
