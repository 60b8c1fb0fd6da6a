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
// manager's parents, effect templates from the resource registry, the camera's shake.
namespace MonsterSupport {
// The scaled frame time; 0 while the battle is paused.
float Dt();
bool Paused();
// An effect template by id (category Template), else from the template registry.
std::shared_ptr<const engine::Template> EffectTemplate(const std::string& id);
// Pops from the named pool under GM.PoolActive (or parent); a plain copy when no pool manager.
engine::SceneObject* Pop(const std::string& pool, const engine::Template* tmpl,
                         engine::SceneObject* parent = nullptr);
// Returns obj to its pool under GM.PoolInActive; deactivates it when there is no such pool.
void Push(const std::string& pool, engine::SceneObject* obj);
// The main camera's animator trigger ("shake", "big shake"), when there is one.
void CameraTrigger(const std::string& trigger);
void PlaySFX(const std::string& name, float volume);
engine::Vector2 Pos2(const engine::SceneObject* obj);
int RoleLayer();
int EnemyLayer();
}  // namespace MonsterSupport

}  // namespace JQ
