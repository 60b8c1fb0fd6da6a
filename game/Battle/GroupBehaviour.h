#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

// The steering arithmetic of a squad, table-tested.
namespace GroupMath {
// Normalised in the plane; zero when no longer than 0.00001.
engine::Vector2 Direction(engine::Vector2 v);
// Which side a soldier heading along d passes a neighbour ahead on (ChooseAvoidanceDirection).
engine::Vector2 ChooseAvoidanceDirection(float sideDot, engine::Vector2 rightSide, engine::Vector2 leftSide,
                                         float rightDistToLeader, float leftDistToLeader, float leaderRange);
// The side-step force of a soldier at u heading along d past the neighbours (at most 4 counted).
engine::Vector2 AvoidanceForce(engine::Vector2 u, engine::Vector2 leader, engine::Vector2 d, float speed,
                               float leaderRange, const engine::Vector2* neighbours, int count);
// The soldier's velocity toward its target along d at speed s with avoidance f.
engine::Vector2 BlendVelocity(engine::Vector2 d, float s, engine::Vector2 f);
}  // namespace GroupMath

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
    std::pair<int64_t, int64_t> GetCost() const;
    bool CanAfford() const;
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
    engine::Vector2 CalculateAvoidanceForce(RoleBehaviour* unit, engine::Vector2 unitPosition,
                                            engine::Vector2 leaderPosition,
                                            engine::Vector2 directionToTarget);

    bool _running = false;
    engine::Vector2 _lastLeaderPosition{};
    std::vector<engine::Collider*> _query;  // reused query buffer
    std::vector<engine::Vector2> _neighbours;
};

}  // namespace JQ
