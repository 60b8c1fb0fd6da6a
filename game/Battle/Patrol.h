/*
 * Holds the patrol state that the fixed step reads: the pause flag, the role that supplies the
 * speed, and the index into patrolSpots.
 */
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

class RoleBehaviour;

// Moves an idle soldier between its spots.
class Patrol : public engine::Component {
public:
    int index = 0;
    bool IsPatrolling = true;
    engine::Ref<RoleBehaviour> role;
    // May be empty or hold dead references; CurrentPatrolSpot then yields null and the soldier
    // stands still.
    std::vector<engine::Ref<engine::SceneObject>> patrolSpots;

    engine::SceneObject* CurrentPatrolSpot() const;
    void Patrolling(RoleBehaviour* r);
    void PausePatrol() { IsPatrolling = false; }
    void ResumePatrol() { IsPatrolling = true; }

    void Awake() override { IsPatrolling = true; }
    void FixedUpdate() override;
};

}  // namespace JQ
