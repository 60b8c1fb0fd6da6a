/*
 * Wanders at constant speed towards a random point in the rectangle, drawing the next point once
 * within 0.3 of the current one.
 */
#include "Battle/PatrolTwo.h"

#include "Battle/RoleMath.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"

namespace JQ {

void PatrolTwo::ChangeTarget() {
    auto& r = engine::RandomStreams::Gameplay();
    targetPos = {r.Range(minX, maxX), r.Range(minY, maxY)};
}

void PatrolTwo::Update() {
    engine::Runtime* rt = GetSceneObject()->GetRuntime();
    if (rt->TimeScale() == 0) return;
    engine::Transform& t = GetTransform();
    engine::Vector3 from = t.Position();
    from.z = 0;
    // Both ends have z 0, so the object is kept on that plane.
    t.SetPosition(RoleMath::MoveTowards(from, engine::Vector3(targetPos), speed * rt->DeltaTime()));
    if (engine::Vector2::Distance(t.Position().xy(), targetPos) < 0.3f) ChangeTarget();
}

}  // namespace JQ
