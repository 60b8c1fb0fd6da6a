/*
 * Moves its object straight toward the castle up to a set distance, then hits the castle once a
 * second in proportion to the group's active units.
 */
#include "Content/BattleStandIns.h"

#include <cmath>

#include "Battle/Castle.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/MonsterGroupBehaviour.h"
#include "JQ/Managers/Manager_Time.h"
#include "engine/scene/Runtime.h"

namespace Content {

void StandInMarch::Update() {
    if (JQ::Manager_Time::TimeScale() == 0) return;
    JQ::Castle* castle = JQ::Castle::Instance.Get();
    if (!castle) return;
    const float dt = GetSceneObject()->GetRuntime()->DeltaTime();
    auto& t = GetTransform();
    const engine::Vector3 at = t.Position();
    const engine::Vector3 goal = castle->GetTransform().Position();
    const float dx = goal.x - at.x, dy = goal.y - at.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d > reach) {
        // The cap stops the march exactly at reach: from d = 1.7 the step is at most 0.1.
        const float step = std::min(speed * dt, d - reach);
        t.SetPosition({at.x + dx / d * step, at.y + dy / d * step, at.z});
        return;
    }
    _hitTimer += dt;
    if (_hitTimer < 1) return;
    // Subtracting keeps the remainder, so 1.02 carries 0.02 into the next second and the rhythm
    // does not drift.
    _hitTimer -= 1;
    int alive = 0;
    if (auto* group = GetSceneObject()->GetComponent<JQ::MonsterGroupBehaviour>())
        for (auto& ref : group->units)
            if (auto* unit = ref.Get(); unit && unit->GetSceneObject()->ActiveInHierarchy()) ++alive;
    if (alive > 0) castle->TakeDamage(damagePerUnit * static_cast<float>(alive));
}

}  // namespace Content
