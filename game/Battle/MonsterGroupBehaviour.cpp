#include "Battle/MonsterGroupBehaviour.h"

namespace JQ {
void MonsterGroupBehaviour::TakeCost(int /*level*/) {}
bool MonsterGroupBehaviour::IsAllUnitsDead() const {
    return false;
}
void MonsterGroupBehaviour::Tick() {}
void MonsterGroupBehaviour::Update() {}
void MonsterGroupBehaviour::OnDisable() {}
void MonsterGroupBehaviour::UpdateLeader() {}
void MonsterGroupBehaviour::SearchSharedTarget() {}
void MonsterGroupBehaviour::CheckSharedTarget() {}
void MonsterGroupBehaviour::MoveLeader() {}
void MonsterGroupBehaviour::MoveUnit(MonsterBehaviour* /*unit*/) {}
void MonsterGroupBehaviour::MoveTowardsTarget(MonsterBehaviour* /*unit*/, engine::Vector2 /*targetPos*/) {}
engine::Vector2 MonsterGroupBehaviour::CastlePosition() const {
    return {};
}

}  // namespace JQ
