#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Collider;
}

namespace JQ {

// Small shared steps of the monster-side battle objects: frame time, pools under the battle
// manager's parents, the camera's shake. Templates and sounds come from BattleServices.
namespace MonsterSupport {
// The scaled frame time; 0 while the battle is paused.
float Dt();
bool Paused();
// Pops from the named pool under GM.PoolActive (or parent); a plain copy when no pool manager.
engine::SceneObject* Pop(const std::string& pool, const engine::Template* tmpl,
                         engine::SceneObject* parent = nullptr);
// Returns obj to its pool under GM.PoolInActive; deactivates it when there is no such pool.
void Push(const std::string& pool, engine::SceneObject* obj);
// The main camera's animator trigger ("shake", "big shake"), when there is one.
void CameraTrigger(const std::string& trigger);
engine::Vector2 Pos2(const engine::SceneObject* obj);
int RoleLayer();
int EnemyLayer();
}  // namespace MonsterSupport

}  // namespace JQ
