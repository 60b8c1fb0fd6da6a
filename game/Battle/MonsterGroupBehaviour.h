#pragma once
#include <string>
#include <vector>

#include "Battle/MonsterGroupMath.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace JQ {

class MonsterBehaviour;
class RoleBehaviour;
class Castle;

// A squad of monsters that spawns, walks and attacks together: the first unit leads, the leader
// looks for a soldier every tick and the group shares it as its target.
class MonsterGroupBehaviour : public engine::Component {
public:
    // ---- editor fields
    std::string poolName;
    std::vector<engine::Ref<MonsterBehaviour>> units;
    float LEADER_RANGE = 4;

    // ---- run-time state
    engine::Ref<JQ::Castle> castle;
    engine::Ref<MonsterBehaviour> leader;
    engine::Ref<RoleBehaviour> CurrentSharedTarget;

    const std::string& PoolName() const { return poolName; }

    // (Re)starts the group at a monster level.
    void TakeCost(int level);
    bool IsAllUnitsDead() const;

    // One tick of the group routine (every 0.1 s of scaled time).
    void Tick();

    void Update() override;
    void OnDisable() override;

    static constexpr float TickInterval = 0.1f;

private:
    void UpdateLeader();
    void SearchSharedTarget();
    void CheckSharedTarget();
    void MoveLeader();
    void MoveUnit(MonsterBehaviour* unit);
    void MoveTowardsTarget(MonsterBehaviour* unit, engine::Vector2 targetPos);
    engine::Vector2 CastlePosition() const;

    bool _running = false;
    float _tickTimer = 0;
    std::vector<engine::Collider*> _query;  // reused query buffer
    std::vector<engine::Vector2> _neighbours;
};

}  // namespace JQ
