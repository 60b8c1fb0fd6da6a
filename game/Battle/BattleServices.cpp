/*
 * Gives battle code one place to reach managers, pools, templates, sounds and effects. The getters
 * look up the current object on each call and return null when it is absent, so callers must
 * check. Spawning through a pool goes through PopTemplate, which settles the template and the
 * parent; Push hands an object back under the inactive parent. Effects skip the pools and are
 * timed copies instead.
 */
#include "Battle/BattleServices.h"

#include "Battle/GM.h"
#include "Battle/Shoot.h"
#include "Battle/SkillManager.h"
#include "Battle/Skill_Base.h"
#include "Battle/SoundManager.h"
#include "Battle/SplatManager.h"
#include "Battle/TimedDestroy.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "engine/core/Log.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/scene/Runtime.h"

namespace JQ {

GM* BattleServices::Gm() {
    return GM::Instance.Get();
}

// The override wins even when a battle manager exists; with neither, the result is null.
SkillManager* BattleServices::Skills() {
    if (auto* s = skillsOverride.Get()) return s;
    GM* gm = Gm();
    return gm ? gm->SkillManager() : nullptr;
}

Manager_Save* BattleServices::Save() {
    return Managers::Get<Manager_Save>();
}
Manager_Data* BattleServices::Data() {
    return Managers::Get<Manager_Data>();
}
Manager_Signal* BattleServices::Signals() {
    return Managers::Get<Manager_Signal>();
}
Manager_Pool* BattleServices::Pool() {
    return Managers::Get<Manager_Pool>();
}

engine::SceneObject* BattleServices::ActiveParent() {
    if (auto* o = activeOverride.Get()) return o;
    GM* gm = Gm();
    return gm ? gm->PoolActive.Get() : nullptr;
}

engine::SceneObject* BattleServices::InactiveParent() {
    if (auto* o = inactiveOverride.Get()) return o;
    GM* gm = Gm();
    return gm ? gm->PoolInActive.Get() : nullptr;
}

// The pointer carries no ownership: it can be used just as long as a registry keeps the template.
const engine::Template* BattleServices::FindTemplate(const std::string& id) {
    if (auto* res = Managers::Get<Manager_ResourceAsset>())
        if (auto t = res->GetByCategory<engine::Template>(id, ResourceCategory::Template)) return t.get();
    return engine::TemplateRegistry::Find(id).get();
}

// Null when there is no pool manager, or when the id has neither a template nor a pool.
engine::SceneObject* BattleServices::PopTemplate(const std::string& id, engine::SceneObject* parent,
                                                 const engine::Template* tmpl) {
    Manager_Pool* pool = Pool();
    if (!pool) return nullptr;
    // The lookup is needed just for an id the pool does not know yet. A known id is popped with a
    // null template.
    if (!tmpl && !pool->Constains(id)) tmpl = FindTemplate(id);
    if (!tmpl && !pool->Constains(id)) {
        engine::Log::Warning("[Battle] no template " + id);
        return nullptr;
    }
    return pool->Pop(id, tmpl, parent ? parent : ActiveParent());
}

// False when there is no pool manager or no object; the caller then still has the object on its
// hands.
bool BattleServices::Push(const std::string& name, engine::SceneObject* obj) {
    Manager_Pool* pool = Pool();
    if (!pool || !obj) return false;
    return pool->Push(name, obj, InactiveParent());
}

Shoot* BattleServices::PopProjectile(const std::string& name, const engine::Template* tmpl) {
    // Both branches are existing strings, so the reference binds without a copy. An empty name
    // with no template stays empty.
    const std::string& id = name.empty() && tmpl ? tmpl->name : name;
    engine::SceneObject* obj = PopTemplate(id, nullptr, tmpl);
    // Null also when the popped object carries no Shoot, so a wrong template shows up here as a
    // missing projectile.
    return obj ? obj->GetComponent<Shoot>() : nullptr;
}

Skill_Base* BattleServices::PopSkill(const std::string& id) {
    engine::SceneObject* obj = PopTemplate(id);
    return obj ? obj->GetComponent<Skill_Base>() : nullptr;
}

void BattleServices::PlaySound(const std::string& name) {
    if (auto* s = SoundManager::Instance.Get()) s->PlaySFX(name, 1);
}

void BattleServices::SpawnEffect(const engine::Template& effect, engine::Vector3 position, float lifetime) {
    auto* rt = engine::Runtime::Current();
    if (!rt) return;
    // This copy does not come from a pool, so the TimedDestroy added below is what ends it.
    engine::SceneObject* obj = rt->Instantiate(effect, ActiveParent());
    obj->GetTransform().SetPosition(position);
    obj->GetTransform().SetRotationZ(0);
    obj->AddComponent<TimedDestroy>()->seconds = lifetime;
}

void BattleServices::SpawnSplat(engine::Vector3 position) {
    if (auto* splats = SplatManager::Instance.Get()) splats->SpawnSplat(position);
}

void BattleServices::LogMissingLevel(const std::string& unitName, int level) {
    engine::Log::Error("[RoleBehaviour] " + unitName + " has no attribute row for level " +
                       std::to_string(level));
}

}  // namespace JQ
