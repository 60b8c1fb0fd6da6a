#pragma once
#include <string>
#include <vector>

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

// The steering arithmetic of a group, table-tested.
namespace MonsterGroupMath {
// Unit direction in the plane; zero below 0.00001.
engine::Vector2 PlaneDirection(engine::Vector2 from, engine::Vector2 to);
// A neighbour ahead of a unit heading along d, and which side to pass it on.
struct AvoidanceNeighbour {
    engine::Vector2 position;
};
// The side-step vector of a unit at p heading along d past the given neighbours (at most 4
// counted), keeping its probes within leaderRange of the leader.
engine::Vector2 Avoidance(engine::Vector2 d, engine::Vector2 p, float speed, engine::Vector2 leader,
                          float leaderRange, const std::vector<engine::Vector2>& neighbours);
// The velocity of a unit moving to its target along d at speed s with avoidance a.
engine::Vector2 BlendVelocity(engine::Vector2 d, float s, engine::Vector2 a);
}  // namespace MonsterGroupMath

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
