/*
 * Gives monster-side battle code null-tolerant access to the runtime, the pools and the main
 * camera. Pop and Push are a pair: an object taken from a named pool goes back under the same
 * name, and both still work in a reduced form when the pool manager is absent.
 */
#include "Battle/MonsterSupport.h"

#include "Battle/GM.h"
#include "JQ/Managers/Manager_Time.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "engine/anim/Animator.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"

namespace JQ::MonsterSupport {

float Dt() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? rt->DeltaTime() : 0.0f;
}

bool Paused() {
    return Manager_Time::TimeScale() == 0;
}

// May return null, so callers check the result: without a pool manager, a copy needs both a
// template and a current runtime.
engine::SceneObject* Pop(const std::string& pool, const engine::Template* tmpl, engine::SceneObject* parent) {
    GM* gm = GM::Instance.Get();
    if (!parent && gm) parent = gm->PoolActive.Get();
    if (auto* pools = Managers::Get<Manager_Pool>()) return pools->Pop(pool, tmpl, parent);
    if (!tmpl || !engine::Runtime::Current()) return nullptr;
    return engine::Runtime::Current()->Instantiate(*tmpl, parent);
}

void Push(const std::string& pool, engine::SceneObject* obj) {
    if (!obj) return;
    GM* gm = GM::Instance.Get();
    auto* pools = Managers::Get<Manager_Pool>();
    // A refused Push falls through to plain deactivation, so the object disappears from play
    // either way but is not destroyed.
    if (pools && pools->Push(pool, obj, gm ? gm->PoolInActive.Get() : nullptr)) return;
    obj->SetActive(false);
}

void CameraTrigger(const std::string& trigger) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return;
    if (auto* anim = cam->GetSceneObject()->GetComponent<engine::Animator>()) anim->SetTrigger(trigger);
}

// Drops z. Unlike Push, it dereferences obj without a check, so obj must not be null.
engine::Vector2 Pos2(const engine::SceneObject* obj) {
    engine::Vector3 p = obj->GetTransform().Position();
    return {p.x, p.y};
}

int RoleLayer() {
    return engine::LayerMask::NameToLayer("Role");
}

int EnemyLayer() {
    return engine::LayerMask::NameToLayer("Enemy");
}

}  // namespace JQ::MonsterSupport
