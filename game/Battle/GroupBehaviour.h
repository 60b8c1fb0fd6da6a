#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Battle/GroupMath.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class Rigidbody2D;
}  // namespace engine

namespace JQ {

class RoleBehaviour;
class MonsterBehaviour;
class MoveCharacter;
class Flags;
class Manager_FloatText;

// A squad of soldiers: paid for and set up at placement, then led toward a shared target.
class GroupBehaviour : public engine::Component {
public:
    // ---- editor fields
    std::string unitName;
    std::vector<engine::Ref<RoleBehaviour>> defaultUnits;
    std::vector<engine::Ref<RoleBehaviour>> addUnits;
    engine::Ref<MoveCharacter> moveCharacter;
    engine::Ref<Flags> flags;
    bool isLeader = true;

    // ---- run-time state
    float _detectTimer = 0;
    float LEADER_RANGE = 4;
    engine::Ref<MonsterBehaviour> CurrentSharedTarget;
    engine::Ref<RoleBehaviour> Leader;
    std::vector<engine::Ref<RoleBehaviour>> units;

    const std::string& UnitName() const { return unitName; }

    // (gold, wood) of the next squad of this kind.
    std::pair<int64_t, int64_t> GetCost() const { return GetCost(unitName); }
    bool CanAfford() const { return CanAfford(unitName); }
    static std::pair<int64_t, int64_t> GetCost(const std::string& kind);
    static bool CanAfford(const std::string& kind);
    // Pays, counts the squad and starts its soldiers; refuses with the floating text when short.
    bool TakeCost();
    bool IsAllUnitsDead() const;

    // One pass of the squad routine (the engine runs it at the end of every frame).
    void Routine();
    void MoveTowardsTarget(RoleBehaviour* unit, engine::Vector2 targetPos, engine::Rigidbody2D* rb);

    void LateUpdate() override;
    void OnDestroy() override { _running = false; }

    bool Running() const { return _running; }

private:
    void UpdateLeader();
    void Detect();
    // The routine's own entry: it has read the leader's place already.
    void MoveTowardsTarget(RoleBehaviour* unit, engine::Vector2 targetPos, engine::Rigidbody2D* rb,
                           RoleBehaviour* leader, engine::Vector2 leaderPos);
    engine::Vector2 CalculateAvoidanceForce(RoleBehaviour* unit, engine::Vector2 unitPosition,
                                            engine::Vector2 leaderPosition, engine::Vector2 directionToTarget,
                                            float speed);

    bool _running = false;
    engine::Vector2 _lastLeaderPosition{};
    std::vector<engine::Collider*> _query;  // reused query buffer
    std::vector<engine::Vector2> _neighbours;
};

}  // namespace JQ
